// The abilities of the heroes that use an ability effect of their own: the rogue's tricks, the
// warrior's feats and the spells, with the test ability. The perfect storm of this block is built
// with the bosses' tiles.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/area/BladeDancer.h"
#include "effects/abilities/area/ExplosiveRunes.h"
#include "effects/abilities/area/LightningStrike.h"
#include "effects/abilities/area/Plaguebringer.h"
#include "effects/abilities/area/SurgingFlame.h"
#include "effects/abilities/boosts/Frenzy.h"
#include "effects/abilities/boosts/Intimidate.h"
#include "effects/abilities/boosts/Retaliate.h"
#include "effects/abilities/creation/Counterfeit.h"
#include "effects/abilities/creation/Heist.h"
#include "effects/abilities/creation/HiddenBlades.h"
#include "effects/abilities/creation/Jumpstart.h"
#include "effects/abilities/creation/SleightOfHand.h"
#include "effects/abilities/defense/ArmorUp.h"
#include "effects/abilities/defense/Hamstring.h"
#include "effects/abilities/defense/IronSkin.h"
#include "effects/abilities/recharging/BattleSong.h"
#include "effects/abilities/recharging/Disintegrate.h"
#include "effects/abilities/recharging/RageAbility.h"
#include "effects/abilities/recharging/Warmblooded.h"
#include "effects/abilities/reshuffle/Boast.h"
#include "effects/abilities/reshuffle/FalseAlarm.h"
#include "effects/abilities/reshuffle/GustOfWind.h"
#include "effects/abilities/reshuffle/Knockout.h"
#include "effects/abilities/stealth/Bounty.h"
#include "effects/abilities/stealth/Bribe.h"
#include "effects/abilities/stealth/Charge.h"
#include "effects/abilities/stealth/Hide.h"
#include "effects/abilities/stealth/NinjaTraining.h"
#include "effects/abilities/stealth/Pickpocket.h"
#include "effects/abilities/strikes/Cull.h"
#include "effects/abilities/strikes/Slam.h"
#include "effects/abilities/strikes/Slay.h"
#include "effects/abilities/strikes/Zap.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllAbilities.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/recharge/DefeatEnemiesToRecharge.h"
#include "effects/items/recharge/SpawnTilesToRecharge.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/status/ApplyStealthToHero.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/ApplyOncePerBattle.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "text/Colors.h"
#include "text/strings/Abilities.h"

#include <array>
#include <memory>
#include <string>

namespace game
{
namespace
{

using Texts = StringResource::Abilities;
using Sprites = AbilityAssetLoader;
using Fx = EffectsAssets;
using Tint = Colors::Ability::BackgroundTint;

template <class T, class... Args> std::shared_ptr<Effect> Make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

std::shared_ptr<Effect> OnTarget(const std::string& sound)
{
    return Make<PlaySoundOnTarget>(sound);
}

std::shared_ptr<Effect> OnUse(const std::string& sound)
{
    return Make<PlaySoundOnUse>(sound);
}

std::shared_ptr<Effect> FxOnTarget(const std::string& fx)
{
    return Make<ShowFxOnTarget>(fx);
}

AbilityBuilder Ability(const char* id, int cost, engine::Color tint)
{
    AbilityBuilder builder(id);
    builder.Cost(cost).Tint(tint);
    return builder;
}

constexpr int SURGING_BURN = 3;
constexpr int SURGING_SPLASH = 1;
constexpr int GUST_SPAWNS = 2;
constexpr int SCHOOL_DEFEATS = 5;
constexpr int HIDE_DEFEATS = 3;
constexpr int IRON_SKIN_PRICE = 3;
constexpr int FRENZY_PRICE = 2;
constexpr engine::Color PURE_BLUE{0.0f, 0.0f, 1.0f, 1.0f};

struct BaseAbilityBuilders
{
    static std::shared_ptr<Tile> SurgingFlame()
    {
        return Ability("SurgingFlame", 3, Tint::BurningOrange)
            .Sprite(Sprites::SURGING_FLAME)
            .Texts(Texts::SURGING_FLAME, &Texts::SURGING_FLAME_DESCRIPTION,
                   &Texts::SURGING_FLAME_FLAVOR, {SURGING_BURN + 1, SURGING_SPLASH + 1})
            .Attribute(PrimaryAttributeType::Burn)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnUse(Sounds::COMBAT_SPELL_FIRE))
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(Make<ApplyBuff>("Burn", SURGING_BURN, false))
            .AddEffect(Make<game::SurgingFlame>(SURGING_BURN, SURGING_SPLASH))
            .Build();
    }

    static std::shared_ptr<Tile> GustOfWind()
    {
        return Ability("GustOfWind", 1, Tint::RichBlue)
            .Sprite(Sprites::GUST_OF_WIND)
            .Texts(Texts::GUST_OF_WIND, &Texts::GUST_OF_WIND_DESCRIPTION,
                   &Texts::GUST_OF_WIND_FLAVOR, {GUST_SPAWNS})
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeTilesNotInTopRow>())
            .AddEffect(OnUse(Sounds::GUSTOFWIND))
            .AddEffect(Make<game::GustOfWind>())
            .AddEffect(Make<CantUseInBattle>())
            .AddEffect(Make<SpawnTilesToRecharge>(GUST_SPAWNS))
            .Build();
    }

    static std::shared_ptr<Tile> Jumpstart()
    {
        return Ability("Jumpstart", 3, Tint::MagicalPurple)
            .Sprite(Sprites::JUMPSTART)
            .Texts(Texts::JUMPSTART, &Texts::JUMPSTART_DESCRIPTION, &Texts::JUMPSTART_FLAVOR)
            .Instant()
            .AddEffect(Make<PlaySoundOnAcquired>(Sounds::TRANSFORM))
            .AddEffect(Make<TriggerThisAcquired>(Make<game::Jumpstart>()))
            .Build();
    }

    static std::shared_ptr<Tile> BladeDancer()
    {
        return Ability("BladeDancer", 6, Tint::AttackYellow)
            .Sprite(Sprites::BLADE_DANCER)
            .Texts(Texts::BLADE_DANCER, &Texts::BLADE_DANCER_DESCRIPTION,
                   &Texts::BLADE_DANCER_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::BLADE_DANCER))
            .AddEffect(Make<game::BladeDancer>())
            .Build();
    }

    static std::shared_ptr<Tile> Counterfeit()
    {
        return Ability("Counterfeit", 3, Tint::RichBlue)
            .Sprite(Sprites::COUNTERFEIT)
            .Texts(Texts::COUNTERFEIT, &Texts::COUNTERFEIT_DESCRIPTION, &Texts::COUNTERFEIT_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::Counterfeit>())
            .Build();
    }

    static std::shared_ptr<Tile> NinjaTraining()
    {
        return Ability("NinjaTraining", 3, Tint::UpgradeGreen)
            .Sprite(Sprites::NINJA_SCHOOL)
            .Texts(Texts::NINJA_SCHOOL, &Texts::NINJA_SCHOOL_DESCRIPTION,
                   &Texts::NINJA_SCHOOL_FLAVOR, {SCHOOL_DEFEATS})
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::NinjaTraining>())
            .AddEffect(Make<TriggerThisAcquired>(Make<ApplyStealthToHero>()))
            .AddEffect(Make<DefeatEnemiesToRecharge>(SCHOOL_DEFEATS))
            .Build();
    }

    static std::shared_ptr<Tile> Plaguebringer()
    {
        return Ability("Plaguebringer", 4, Tint::ToxicGreen)
            .Sprite(Sprites::PLAGUEBRINGER)
            .Texts(Texts::PLAGUEBRINGER, nullptr, &Texts::PLAGUEBRINGER_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::Plaguebringer>())
            .AddEffect(FxOnTarget(Fx::POISON))
            .AddEffect(OnTarget(Sounds::PLAGUEBRINGER))
            .Build();
    }

    static std::shared_ptr<Tile> Bribe()
    {
        return Ability("Bribe", 1, Tint::RichBlue)
            .Sprite(Sprites::BRIBE)
            .Texts(Texts::BRIBE, nullptr, &Texts::BRIBE_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::Bribe>())
            .AddEffect(OnTarget(Sounds::BRIBE))
            .AddEffect(Make<TargetTypeNonBossMonsters>())
            .Build();
    }

    static std::shared_ptr<Tile> Pickpocket()
    {
        return Ability("Pickpocket", 0, Tint::CoolGray)
            .Sprite(Sprites::PICKPOCKET)
            .Texts(Texts::PICKPOCKET, nullptr, &Texts::PICKPOCKET_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::Pickpocket>())
            .AddEffect(OnTarget(Sounds::PICKPOCKET))
            .AddEffect(Make<CantUseInBattle>())
            .Build();
    }

    static std::shared_ptr<Tile> FalseAlarm()
    {
        return Ability("FalseAlarm", 1, Tint::RichBlue)
            .Sprite(Sprites::FALSE_ALARM)
            .Texts(Texts::FALSE_ALARM, &Texts::FALSE_ALARM_DESCRIPTION, &Texts::FALSE_ALARM_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::FalseAlarm>())
            .AddEffect(Make<CantUseInBattle>())
            .AddEffect(OnUse(Sounds::FALSE_ALARM_BELL))
            .Build();
    }

    static std::shared_ptr<Tile> Cull()
    {
        return Ability("Cull", 1, Tint::ExecuteRed)
            .Sprite(Sprites::CULL)
            .Texts(Texts::CULL, &Texts::CULL_DESCRIPTION, &Texts::CULL_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::Cull>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_DARK))
            .Build();
    }

    static std::shared_ptr<Tile> Hide()
    {
        return Ability("Hide", 1, Tint::CoolGray)
            .Sprite(Sprites::HIDE)
            .Texts(Texts::HIDE, &Texts::HIDE_DESCRIPTION, &Texts::HIDE_FLAVOR, {HIDE_DEFEATS})
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<game::Hide>())
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<CantUseInBattle>())
            .AddEffect(Make<DefeatEnemiesToRecharge>(HIDE_DEFEATS))
            .Build();
    }

    static std::shared_ptr<Tile> Bounty()
    {
        return Ability("Bounty", 0, Tint::CoolGray)
            .Sprite(Sprites::BOUNTY)
            .Texts(Texts::BOUNTY, &Texts::BOUNTY_DESCRIPTION, &Texts::BOUNTY_FLAVOR)
            .Attribute(PrimaryAttributeType::Coin)
            .Instant()
            .AddEffect(Make<game::Bounty>())
            .AddEffect(Make<PlaySoundOnAcquired>(Sounds::BOUNTY_USE))
            .Build();
    }

    static std::shared_ptr<Tile> Boast()
    {
        return Ability("Boast", 3, Tint::UpgradeGreen)
            .Sprite(Sprites::BOAST)
            .Texts(Texts::BOAST, nullptr, &Texts::BOAST_FLAVOR)
            .Attribute(PrimaryAttributeType::Heal)
            .Instant()
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Boast>())
            .AddEffect(OnUse(Sounds::BOAST_USE))
            .Build();
    }

    static std::shared_ptr<Tile> Intimidate()
    {
        return Ability("Intimidate", 4, Tint::AttackYellow)
            .Sprite(Sprites::INTIMIDATE)
            .Texts(Texts::INTIMIDATE, nullptr, &Texts::INTIMIDATE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<game::Intimidate>())
            .AddEffect(OnUse(Sounds::COMBAT_BUFF_OFFENSIVE))
            .Build();
    }

    static std::shared_ptr<Tile> Disintegrate()
    {
        return Ability("Disintegrate", 4, Tint::ExecuteRed)
            .Sprite(Sprites::DISINTEGRATE)
            .Texts(Texts::DISINTEGRATE, nullptr, &Texts::DISINTEGRATE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::Disintegrate>())
            .AddEffect(OnUse(Sounds::COMBAT_BUFF_OFFENSIVE))
            .AddEffect(OnUse(Sounds::COMBAT_SPELL_DARK))
            .Build();
    }

    static std::shared_ptr<Tile> Heist()
    {
        return Ability("Heist", 1, Tint::CoolGray)
            .Sprite(Sprites::HEIST)
            .Texts(Texts::HEIST, nullptr, &Texts::HEIST_FLAVOR)
            .AddEffect(Make<game::Heist>())
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::HEIST))
            .Build();
    }

    static std::shared_ptr<Tile> Rage()
    {
        return Ability("Rage", 4, Tint::ExecuteRed)
            .Sprite(Sprites::RAGE)
            .Texts(Texts::RAGE, &Texts::RAGE_DESCRIPTION, &Texts::RAGE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RageAbility>())
            .Build();
    }

    static std::shared_ptr<Tile> HiddenBlades()
    {
        return Ability("HiddenBlades", 1, Tint::UpgradeGreen)
            .Sprite(Sprites::HIDDEN_BLADES)
            .Texts(Texts::HIDDEN_BLADES, &Texts::HIDDEN_BLADES_DESCRIPTION,
                   &Texts::HIDDEN_BLADES_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::HiddenBlades>())
            .Build();
    }

    static std::shared_ptr<Tile> Slay()
    {
        return Ability("Slay", 5, Tint::ExecuteRed)
            .Sprite(Sprites::SLAY)
            .Texts(Texts::SLAY, &Texts::SLAY_DESCRIPTION, &Texts::SLAY_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_SHARP_LRG))
            .AddEffect(Make<game::Slay>())
            .Build();
    }

    static std::shared_ptr<Tile> Hamstring()
    {
        return Ability("Hamstring", 1, Tint::Green)
            .Sprite(Sprites::HAMSTRING)
            .Texts(Texts::HAMSTRING, &Texts::HAMSTRING_DESCRIPTION, &Texts::HAMSTRING_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(OnUse(Sounds::HAMSTRING))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<ApplyOncePerBattle>())
            .AddEffect(Make<game::Hamstring>())
            .Build();
    }

    static std::shared_ptr<Tile> BattleSong()
    {
        return Ability("BattleSong", 2, Tint::UpgradeGreen)
            .Sprite(Sprites::WARSONG)
            .Texts(Texts::BATTLE_SONG, &Texts::BATTLE_SONG_DESCRIPTION, &Texts::BATTLE_SONG_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::BATTLESONG))
            .AddEffect(Make<game::BattleSong>())
            .Build();
    }

    static std::shared_ptr<Tile> ExplosiveRunes()
    {
        return Ability("ExplosiveRunes", 2, Tint::FireRed)
            .Sprite(Sprites::EXPLOSIVE_RUNES)
            .Texts(Texts::EXPLOSIVE_RUNES, &Texts::EXPLOSIVE_RUNES_DESCRIPTION,
                   &Texts::EXPLOSIVE_RUNES_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllAbilities>())
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
            .AddEffect(Make<game::ExplosiveRunes>())
            .Build();
    }

    static std::shared_ptr<Tile> LightningStrike()
    {
        return Ability("LightningStrike", 3, Tint::ElectricYellow)
            .Sprite(Sprites::LIGHTNING_STRIKE)
            .Texts(Texts::LIGHTNING_STRIKE, nullptr, &Texts::LIGHTNING_STRIKE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(FxOnTarget(Fx::LIGHTNING))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_ELECTRICITY))
            .AddEffect(Make<game::LightningStrike>())
            .Build();
    }

    static std::shared_ptr<Tile> Knockout()
    {
        return Ability("Knockout", 1, Tint::CoolGray)
            .Sprite(Sprites::KNOCKOUT)
            .Texts(Texts::KNOCKOUT, nullptr, &Texts::KNOCKOUT_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::KNOCKOUT))
            .AddEffect(Make<DefeatEnemiesToRecharge>(1))
            .AddEffect(Make<game::Knockout>())
            .Build();
    }

    static std::shared_ptr<Tile> Slam()
    {
        return Ability("Slam", 3, Tint::AttackYellow)
            .Sprite(Sprites::SLAM)
            .Texts(Texts::SLAM, &Texts::SLAM_DESCRIPTION, &Texts::SLAM_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .NotOutOfBattle()
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_BLUNT_LRG))
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<game::Slam>())
            .Build();
    }

    static std::shared_ptr<Tile> Warmblooded()
    {
        return Ability("Warmblooded", 2, Tint::BurningOrange)
            .Sprite(Sprites::WARMBLOODED)
            .Texts(Texts::WARMBLOODED, nullptr, &Texts::WARMBLOODED_FLAVOR)
            .Attribute(PrimaryAttributeType::Heal)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::COMBAT_MEDITATE))
            .AddEffect(Make<game::Warmblooded>())
            .Build();
    }

    static std::shared_ptr<Tile> IronSkin()
    {
        return Ability("IronSkin", 2, Tint::BlockPurple)
            .Sprite(Sprites::IRON_SKIN)
            .Texts(Texts::IRON_SKIN, nullptr, &Texts::IRON_SKIN_FLAVOR)
            .Attribute(PrimaryAttributeType::Armor)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(IRON_SKIN_PRICE))
            .AddEffect(Make<game::IronSkin>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .Build();
    }

    static std::shared_ptr<Tile> Frenzy()
    {
        return Ability("Frenzy", 99, Tint::ExecuteRed)
            .Sprite(Sprites::FRENZY)
            .Texts(Texts::FRENZY, &Texts::FRENZY_DESCRIPTION, &Texts::FRENZY_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(FRENZY_PRICE))
            .AddEffect(Make<game::Frenzy>())
            .Build();
    }

    // A test ability that no content names: the lookup and the enumeration reach it.
    static std::shared_ptr<Tile> StunTest()
    {
        return AbilityBuilder("StunTest")
            .Cost(2)
            .Sprite(Sprites::DOOM)
            .Texts(Texts::RETALIATE, &Texts::RETALIATE_DESCRIPTION, &Texts::RETALIATE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .SpriteColor(PURE_BLUE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<ApplyBuff>("Stunned", 0, false))
            .Build();
    }

    static std::shared_ptr<Tile> Retaliate()
    {
        return Ability("Retaliate", 3, Tint::AttackYellow)
            .Sprite(Sprites::RETALIATE)
            .Texts(Texts::RETALIATE, &Texts::RETALIATE_DESCRIPTION, &Texts::RETALIATE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<ApplyOncePerBattle>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<game::Retaliate>())
            .Build();
    }

    static std::shared_ptr<Tile> ArmorUp()
    {
        return Ability("ArmorUp", 2, Tint::BlockPurple)
            .Sprite(Sprites::ARMOR_UP)
            .Texts(Texts::ARMOR_UP, &Texts::ARMOR_UP_DESCRIPTION, &Texts::ARMOR_UP_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnTarget(Sounds::BUFF_RESTORE_DURABILITY))
            .AddEffect(OnTarget(Sounds::COMBAT_BUFF_DEFENSIVE))
            .AddEffect(Make<game::ArmorUp>())
            .Build();
    }

    static std::shared_ptr<Tile> SleightOfHand()
    {
        return Ability("SleightOfHand", 2, Tint::MagicalPurple)
            .Sprite(Sprites::SLEIGHT_OF_HAND)
            .Texts(Texts::SLEIGHT_OF_HAND, &Texts::SLEIGHT_OF_HAND_DESCRIPTION,
                   &Texts::SLEIGHT_OF_HAND_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::SleightOfHand>())
            .Build();
    }

    static std::shared_ptr<Tile> Zap()
    {
        return Ability("Zap", 1, Tint::ElectricYellow)
            .Sprite(Sprites::ZAP)
            .Texts(Texts::ZAP, nullptr, &Texts::ZAP_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(FxOnTarget(Fx::LIGHTNING))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_ELECTRICITY))
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::Zap>())
            .Build();
    }

    static std::shared_ptr<Tile> Charge()
    {
        return Ability("Charge", 0, Tint::AttackYellow)
            .Sprite(Sprites::CHARGE)
            .Texts(Texts::CHARGE, &Texts::CHARGE_DESCRIPTION, &Texts::CHARGE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_BLUNT_LRG))
            .AddEffect(Make<TargetedEffect::TargetTypeBottomRowMonsters>())
            .AddEffect(Make<game::Charge>())
            .Build();
    }
};

} // namespace

std::span<const TileBuilderEntry> BaseAbilityTable()
{
    using B = BaseAbilityBuilders;
    static constexpr std::array<TileBuilderEntry, 35> TABLE{{
        {"SurgingFlame", &B::SurgingFlame},
        {"GustOfWind", &B::GustOfWind},
        {"Jumpstart", &B::Jumpstart},
        {"BladeDancer", &B::BladeDancer},
        {"Counterfeit", &B::Counterfeit},
        {"NinjaTraining", &B::NinjaTraining},
        {"Plaguebringer", &B::Plaguebringer},
        {"Bribe", &B::Bribe},
        {"Pickpocket", &B::Pickpocket},
        {"FalseAlarm", &B::FalseAlarm},
        {"Cull", &B::Cull},
        {"Hide", &B::Hide},
        {"Bounty", &B::Bounty},
        {"Boast", &B::Boast},
        {"Intimidate", &B::Intimidate},
        {"Disintegrate", &B::Disintegrate},
        {"Heist", &B::Heist},
        {"Rage", &B::Rage},
        {"HiddenBlades", &B::HiddenBlades},
        {"Slay", &B::Slay},
        {"Hamstring", &B::Hamstring},
        {"BattleSong", &B::BattleSong},
        {"ExplosiveRunes", &B::ExplosiveRunes},
        {"LightningStrike", &B::LightningStrike},
        {"Knockout", &B::Knockout},
        {"Slam", &B::Slam},
        {"Warmblooded", &B::Warmblooded},
        {"IronSkin", &B::IronSkin},
        {"Frenzy", &B::Frenzy},
        {"StunTest", &B::StunTest},
        {"Retaliate", &B::Retaliate},
        {"ArmorUp", &B::ArmorUp},
        {"SleightOfHand", &B::SleightOfHand},
        {"Zap", &B::Zap},
        {"Charge", &B::Charge},
    }};
    return TABLE;
}

} // namespace game
