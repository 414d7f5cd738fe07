// The spells, strikes, weapon techniques and stances: fire, ice, lightning, shadow and holy
// spells, the rogue's strikes, the warrior's swings and guards, and a few tricks of the board.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/area/Blastwave.h"
#include "effects/abilities/area/Blizzard.h"
#include "effects/abilities/area/Cleave.h"
#include "effects/abilities/area/ElementalDestruction.h"
#include "effects/abilities/area/LeechMana.h"
#include "effects/abilities/area/LightningStorm.h"
#include "effects/abilities/boosts/MightySwing.h"
#include "effects/abilities/boosts/NewMightySwing.h"
#include "effects/abilities/boosts/Sharpen.h"
#include "effects/abilities/boosts/Shatter.h"
#include "effects/abilities/creation/DualWield.h"
#include "effects/abilities/creation/Meditate.h"
#include "effects/abilities/creation/Salvage.h"
#include "effects/abilities/defense/BodySlam.h"
#include "effects/abilities/defense/DefensiveStance.h"
#include "effects/abilities/defense/Dodge.h"
#include "effects/abilities/defense/IceArmor.h"
#include "effects/abilities/defense/ManaShield.h"
#include "effects/abilities/defense/Parry.h"
#include "effects/abilities/reshuffle/Taunt.h"
#include "effects/abilities/reshuffle/Teleport.h"
#include "effects/abilities/stealth/DesperatePrayer.h"
#include "effects/abilities/stealth/Vanish.h"
#include "effects/abilities/strikes/Backstab.h"
#include "effects/abilities/strikes/Eviscerate.h"
#include "effects/abilities/strikes/Execute.h"
#include "effects/abilities/strikes/GutPunch.h"
#include "effects/abilities/strikes/Incinerate.h"
#include "effects/abilities/strikes/ShadowBolt.h"
#include "effects/abilities/strikes/SpiderBite.h"
#include "effects/abilities/strikes/Stab.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/conditions/WhenHeroFullHealth.h"
#include "effects/base/selectors/TargetTypeAllItems.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/AddDamageToAttack.h"
#include "effects/items/damage/AddDirectDamage.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/Piercing.h"
#include "effects/items/gold/GainCoinsWhenAcquired.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/DefeatEnemiesToRecharge.h"
#include "effects/items/recharge/SpawnTilesToRecharge.h"
#include "effects/items/recharge/UseAbilitiesToRecharge.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/ApplyOncePerBattle.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "effects/items/usage/RequiresWeapon.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "text/Colors.h"
#include "text/strings/Abilities.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Abilities;
using Sprites = AbilityAssetLoader;
using Fx = EffectsAssets;
using Tint = Colors::Ability::BackgroundTint;

// Forwards its arguments to the constructor of T but returns the base pointer, so effects of
// different classes can share one AddEffect chain or one vector. The price is that callers see the
// result as a plain Effect, as Slash and Cleave do when they ask it for Description().
template <class T, class... Args> std::shared_ptr<Effect> Make(Args&&... args)
{
    // Forwarding keeps lvalues as lvalues and rvalues as rvalues. A braced list has no type that
    // Args could be deduced from, so an effect that takes a vector needs it spelled out at the
    // call, as in Flex.
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Used by tiles that add TargetedEffect and also by several that ask for confirmation instead,
// such as LightningStorm and Teleport, so its presence does not mean that the player picks a
// target.
std::shared_ptr<Effect> OnTarget(const std::string& sound)
{
    return Make<PlaySoundOnTarget>(sound);
}

// The counterpart of OnTarget, tied to the use of the tile. Heal, ElementalDestruction and
// DefensiveStance take this one, and all three ask for confirmation and add no TargetedEffect.
std::shared_ptr<Effect> OnUse(const std::string& sound)
{
    return Make<PlaySoundOnUse>(sound);
}

// Takes one of the Fx names, where OnTarget takes one of the Sounds. Both parameters are strings,
// so the compiler does not notice a sound passed here or an effect name passed there.
std::shared_ptr<Effect> FxOnTarget(const std::string& fx)
{
    return Make<ShowFxOnTarget>(fx);
}

// The common start for most tiles: id, cost and tint are set here and the caller chains on the
// rest. ShadowBolt, DesperatePrayer and ManaShield start from AbilityBuilder directly, because
// they set a cost but no tint.
AbilityBuilder Ability(const char* id, int cost, engine::Color tint)
{
    // The id must equal the key of the tile's row in SpellAbilityTable. The two are separate
    // literals and nothing in this code compares them.
    AbilityBuilder builder(id);
    builder.Cost(cost).Tint(tint);
    // Returning the named local, not the result of the chain above, lets the builder be moved or
    // built in place.
    return builder;
}

// A spell that strikes the chosen monster: its selector and its targeting first, then the fire.
AbilityBuilder FireSpell(const char* id, int cost, int damage, const std::string& name,
                         const std::string& flavor, const std::string& sprite)
{
    // The tint is fixed here, so a spell made through this function is always FireRed. Scorch and
    // Incinerate want BurningOrange and spell out their own chains.
    AbilityBuilder builder = Ability(id, cost, Tint::FireRed);
    // Each caller shares the Fireball description, and only the number put into it differs: 6 for
    // Fireball, 15 for Pyroclasm. The same damage goes to the text and to DirectDamage, so the two
    // cannot drift apart. The flavor goes in by address, so the caller should pass a string that
    // outlives the builder, as the Texts members do, and not a temporary.
    builder.Sprite(sprite)
        .Texts(name, &Texts::FIREBALL_DESCRIPTION, &flavor, {damage})
        .Attribute(PrimaryAttributeType::Attack)
        .AddEffect(Make<TargetTypeAllMonsters>())
        .AddEffect(Make<TargetedEffect>())
        .AddEffect(FxOnTarget(Fx::FIREBALL))
        .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
        .AddEffect(Make<DirectDamage>(damage, true));
    // The builder comes back unbuilt, so a caller can still chain more onto it before it calls
    // Build().
    return builder;
}

// Goes both to the description and to the Heal effect, so this one edit changes what is shown and
// what is done.
constexpr int HEAL_AMOUNT = 8;
// Reaches only the recharge effect. The description of Dodge is given no values, so look at its
// text too when this changes.
constexpr int DODGE_ABILITIES = 4;
constexpr int FIREBALL_DAMAGE = 6;
constexpr int PYROCLASM_DAMAGE = 15;
constexpr int TAUNT_DEFEATS = 3;
// Given to the effect alone. Icebolt's description receives no number, unlike those of Scorch and
// Smite.
constexpr int ICEBOLT_DAMAGE = 3;
constexpr int STAB_DAMAGE = 1;
constexpr int TELEPORT_HEAL = 4;
// The swing bonus of Shatter, handed to the same effect class that Slash uses with 3.
constexpr int SHATTER_BONUS = 4;
constexpr int SHATTER_ROUNDS = 8;
// The amount handed to the Burn buff. The description shows one more than this, so 2 here reads as
// 3 on the tile.
constexpr int CHAR_BURN = 2;
constexpr int EVISCERATE_DAMAGE = 4;
// Equal to EVISCERATE_DAMAGE but unrelated to it: this one counts the abilities to use before the
// strike recharges. Either may change without the other.
constexpr int EVISCERATE_ABILITIES = 4;
constexpr int SCORCH_DAMAGE = 3;
constexpr int SMITE_DAMAGE = 3;
// Kept apart from SMITE_DAMAGE because it applies under a condition and the description shows the
// two as separate numbers.
constexpr int SMITE_BONUS = 2;
constexpr int ICE_ARMOR_BLOCK = 6;
// Counts spawned tiles for the recharge, while ICE_ARMOR_BLOCK is the number shown for the block.
// Both are 6, but they are independent.
constexpr int ICE_ARMOR_SPAWNS = 6;
constexpr int MIGHTY_SWING_ROUNDS = 6;
constexpr int SLASH_BONUS = 3;
// Goes to AddDamageToAttack, not DirectDamage, so it adds to an attack and is no hit of its own.
// The description is not given this number.
constexpr int THRUST_DAMAGE = 2;

// Holds no state. Each function takes no arguments and creates its effects anew, so two tiles of
// the same kind share no effect objects. A new tile needs a function here, a row in
// SpellAbilityTable and a larger array size there. Many functions bear the name of their effect
// class and hide it inside this struct, which is why those classes are written with game:: in
// front.
struct SpellAbilityBuilders
{
    // The one tile here whose selector is TargetTypeAllItems; the others that add a selector
    // choose among monsters.
    static std::shared_ptr<Tile> Salvage()
    {
        return Ability("Salvage", 1, Tint::Brown)
            .Sprite(Sprites::SALVAGE)
            .Texts(Texts::SALVAGE, &Texts::SALVAGE_DESCRIPTION, &Texts::SALVAGE_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(OnTarget(Sounds::SALVAGE))
            .AddEffect(Make<TargetTypeAllItems>())
            .AddEffect(Make<game::Salvage>())
            .Build();
    }

    // Works through being acquired: its effect sits inside TriggerThisAcquired, and no targeting
    // or confirmation is added. Instant() is set on this tile alone.
    static std::shared_ptr<Tile> Flex()
    {
        return Ability("Flex", 5, Tint::UpgradeGreen)
            .Sprite(Sprites::FLEX)
            .Texts(Texts::FLEX, &Texts::FLEX_DESCRIPTION, &Texts::FLEX_FLAVOR)
            .Instant()
            .AddEffect(Make<TriggerThisAcquired>(
                Make<MultiEffect>(std::vector<std::shared_ptr<Effect>>{Make<game::Flex>()})))
            .Build();
    }

    // Targets without a TargetType selector, so the chain itself does not say which tiles may be
    // chosen. Look in game::DualWield before changing what it accepts.
    static std::shared_ptr<Tile> DualWield()
    {
        return Ability("DualWield", 2, Tint::Brown)
            .Sprite(Sprites::DUAL_WIELD)
            .Texts(Texts::DUAL_WIELD, &Texts::DUAL_WIELD_DESCRIPTION, &Texts::DUAL_WIELD_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(OnTarget(Sounds::TRANSFORM))
            .AddEffect(OnTarget(Sounds::COMBAT_BUFF_OFFENSIVE))
            .AddEffect(Make<game::DualWield>())
            .Build();
    }

    // Passes nullptr where other tiles give a description and adds no DirectDamage, so no damage
    // number appears here. Balance changes belong in game::SpiderBite.
    static std::shared_ptr<Tile> SpiderBite()
    {
        return Ability("SpiderBite", 0, Tint::ToxicGreen)
            .Sprite(Sprites::SPIDER_BITE)
            .Texts(Texts::SPIDERBITE, nullptr, &Texts::SPIDERBITE_FLAVOR)
            .Attribute(PrimaryAttributeType::Poison)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::SpiderBite>())
            .Build();
    }

    // Starts from AbilityBuilder because it sets no tint. Switching it to Ability() would force a
    // choice of tint and so could change how the tile looks.
    static std::shared_ptr<Tile> ShadowBolt()
    {
        return AbilityBuilder("ShadowBolt")
            .Cost(1)
            .Sprite(Sprites::SHADOWBOLT)
            .Texts(Texts::SHADOW_BOLT, nullptr, &Texts::SHADOW_BOLT_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::ShadowBolt>())
            .Build();
    }

    // Costs 0 and leaves the tint unset. It acts through a confirmation and not a chosen target,
    // so it adds neither TargetedEffect nor a selector.
    static std::shared_ptr<Tile> DesperatePrayer()
    {
        return AbilityBuilder("DesperatePrayer")
            .Cost(0)
            .Sprite(Sprites::DESPERATE_PRAYER)
            .Texts(Texts::DESPERATE_PRAYER, &Texts::DESPERATE_PRAYER_DESCRIPTION,
                   &Texts::DESPERATE_PRAYER_FLAVOR)
            .Attribute(PrimaryAttributeType::Coin)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::DesperatePrayer>())
            .Build();
    }

    // HEAL_AMOUNT is used twice below, once for the text and once for the effect. Keep both uses
    // on the constant, so that the tile goes on promising the 8 it hands to the effect.
    static std::shared_ptr<Tile> Heal()
    {
        return Ability("Heal", 1, Tint::HolyPink)
            .Sprite(Sprites::HEAL)
            .Texts(Texts::HEAL, &Texts::HEAL_DESCRIPTION, &Texts::HEAL_FLAVOR, {HEAL_AMOUNT})
            .Attribute(PrimaryAttributeType::Heal)
            .AddEffect(OnUse(Sounds::COMBAT_SPELL_HOLY_BUFF))
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Heal>(HEAL_AMOUNT))
            .Build();
    }

    // Unlimited durability is paired with a recharge: the tile is not used up, but has to wait for
    // 4 abilities to be used. Each tile here that has a recharge effect also sets INFINITE.
    static std::shared_ptr<Tile> Dodge()
    {
        return Ability("Dodge", 2, Tint::BlockPurple)
            .Sprite(Sprites::DODGE)
            .Texts(Texts::DODGE, &Texts::DODGE_DESCRIPTION, &Texts::DODGE_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<UseAbilitiesToRecharge>(DODGE_ABILITIES))
            .AddEffect(Make<game::Dodge>())
            .Build();
    }

    // Hands 6 to FireSpell, which uses it for both the text and the hit.
    static std::shared_ptr<Tile> Fireball()
    {
        return FireSpell("Fireball", 2, FIREBALL_DAMAGE, Texts::FIREBALL, Texts::FIREBALL_FLAVOR,
                         Sprites::FIREBALL)
            .Build();
    }

    // The same effects as Fireball at twice the cost, 4 against 2, and two and a half times the
    // damage, 15 against 6. A change in FireSpell alters both.
    static std::shared_ptr<Tile> Pyroclasm()
    {
        return FireSpell("Pyroclasm", 4, PYROCLASM_DAMAGE, Texts::PYROCLASM,
                         Texts::PYROCLASM_FLAVOR, Sprites::PYROCLASM)
            .Build();
    }

    // The sound is tied to use, unlike the area spells Blizzard and LightningStorm, which play
    // theirs through OnTarget. What the spell does and how hard it hits are decided in
    // game::ElementalDestruction.
    static std::shared_ptr<Tile> ElementalDestruction()
    {
        return Ability("ElementalDestruction", 4, Tint::MagicalPurple)
            .Sprite(Sprites::ELEMENTAL_DESTRUCTION)
            .Texts(Texts::ELEMENTAL_DESTRUCTION, &Texts::ELEMENTAL_DESTRUCTION_DESCRIPTION,
                   &Texts::ELEMENTAL_DESTRUCTION_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::COMBAT_SPELL_FIRE_AND_ICE))
            .AddEffect(Make<game::ElementalDestruction>())
            .Build();
    }

    // The only tile here barred from battle through CantUseInBattle. It recharges by defeats, 3 of
    // them, while its durability never runs out.
    static std::shared_ptr<Tile> Taunt()
    {
        return Ability("Taunt", 1, Tint::Brown)
            .Sprite(Sprites::TAUNT)
            .Texts(Texts::TAUNT, nullptr, &Texts::TAUNT_FLAVOR)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Taunt>())
            .AddEffect(Make<CantUseInBattle>())
            .AddEffect(Make<DefeatEnemiesToRecharge>(TAUNT_DEFEATS))
            .Build();
    }

    // Confirmed, not aimed: no TargetedEffect is added, so the player is not asked here which item
    // to improve.
    static std::shared_ptr<Tile> Sharpen()
    {
        return Ability("Sharpen", 1, Tint::UpgradeGreen)
            .Sprite(Sprites::SHARPEN)
            .Texts(Texts::SHARPEN, nullptr, &Texts::SHARPEN_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<game::Sharpen>())
            .Build();
    }

    // The hit of 3 is added before the Frozen buff. Buffs are named by string, so a misspelt name
    // still compiles; Scorch and Char name theirs the same way.
    static std::shared_ptr<Tile> Icebolt()
    {
        return Ability("Icebolt", 1, Tint::FrozenBlue)
            .Sprite(Sprites::ICE_BOLT)
            .Texts(Texts::ICEBOLT, &Texts::ICEBOLT_DESCRIPTION, &Texts::ICEBOLT_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_ICE))
            .AddEffect(FxOnTarget(Fx::ICE))
            .AddEffect(Make<DirectDamage>(ICEBOLT_DAMAGE, true))
            .AddEffect(Make<ApplyBuff>("Frozen", 0, false))
            .Build();
    }

    // Adds no selector and no DirectDamage. Which monsters are struck, and for how much, rests
    // with game::LightningStorm.
    static std::shared_ptr<Tile> LightningStorm()
    {
        return Ability("LightningStorm", 4, Tint::ElectricYellow)
            .Sprite(Sprites::LIGHTNING_STORM)
            .Texts(Texts::LIGHTNING_STORM, nullptr, &Texts::LIGHTNING_STORM_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_ELECTRICITY))
            .AddEffect(Make<game::LightningStorm>())
            .Build();
    }

    // Shares its sound and its selector with the FireSpell tiles but not their plain DirectDamage:
    // the damage comes from game::Incinerate, so no constant above controls it.
    static std::shared_ptr<Tile> Incinerate()
    {
        return Ability("Incinerate", 2, Tint::BurningOrange)
            .Sprite(Sprites::INCINERATE)
            .Texts(Texts::INCINERATE, nullptr, &Texts::INCINERATE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
            .AddEffect(Make<game::Incinerate>())
            .Build();
    }

    // Two effects make up the strike: DirectDamage carries the 1 point, and game::Stab adds the
    // rule particular to this tile. Removing either leaves the other working alone.
    static std::shared_ptr<Tile> Stab()
    {
        return Ability("Stab", 0, Tint::AttackYellow)
            .Sprite(Sprites::STAB)
            .Texts(Texts::STAB, nullptr, &Texts::STAB_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<DirectDamage>(STAB_DAMAGE, true))
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_ATTACK_STAB))
            .AddEffect(Make<game::Stab>())
            .Build();
    }

    // Plays the same cost-reduction sound as LeechMana. No constant is passed in, so any amounts
    // are set in game::Meditate.
    static std::shared_ptr<Tile> Meditate()
    {
        return Ability("Meditate", 2, Tint::MagicalPurple)
            .Sprite(Sprites::MEDITATE)
            .Texts(Texts::MEDITATE, &Texts::MEDITATE_DESCRIPTION, &Texts::MEDITATE_FLAVOR)
            .AddEffect(Make<game::Meditate>())
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnTarget(Sounds::BUFF_COST_REDUCED))
            .Build();
    }

    // The dearest tile in this table at 6. It borrows the look and sound of a fireball, but the
    // damage is left to game::Blastwave and no value is passed to it.
    static std::shared_ptr<Tile> Blastwave()
    {
        return Ability("Blastwave", 6, Tint::BurningOrange)
            .Sprite(Sprites::BLASTWAVE)
            .Texts(Texts::BLASTWAVE, nullptr, &Texts::BLASTWAVE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
            .AddEffect(Make<game::Blastwave>())
            .Build();
    }

    // Uses the ice sound of Icebolt but adds neither its Fx::ICE visual nor its ApplyBuff.
    // Anything of that kind would have to come from game::Blizzard.
    static std::shared_ptr<Tile> Blizzard()
    {
        return Ability("Blizzard", 3, Tint::FrozenBlue)
            .Sprite(Sprites::BLIZZARD)
            .Texts(Texts::BLIZZARD, nullptr, &Texts::BLIZZARD_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_ICE))
            .AddEffect(Make<game::Blizzard>())
            .Build();
    }

    // Free to use, and the heal is a HealOnUse beside the teleport itself, with TELEPORT_HEAL
    // feeding both the text and the effect. Changing the 4 therefore leaves game::Teleport
    // untouched.
    static std::shared_ptr<Tile> Teleport()
    {
        return Ability("Teleport", 0, Tint::MagicalPurple)
            .Sprite(Sprites::TELEPORT)
            .Texts(Texts::TELEPORT, &Texts::TELEPORT_DESCRIPTION, &Texts::TELEPORT_FLAVOR,
                   {TELEPORT_HEAL})
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnTarget(Sounds::TRANSFORM))
            .AddEffect(Make<HealOnUse>(TELEPORT_HEAL))
            .AddEffect(Make<game::Teleport>())
            .Build();
    }

    // Combines the swing class of Slash, with a bonus of 4 against 3, with an effect of its own. A
    // change to game::MightySwing therefore affects both tiles. It needs a weapon and recharges
    // over 8 battle rounds.
    static std::shared_ptr<Tile> Shatter()
    {
        return Ability("Shatter", 2, Tint::FrozenBlue)
            .Sprite(Sprites::SHATTER)
            .Texts(Texts::SHATTER, nullptr, &Texts::SHATTER_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<game::MightySwing>(SHATTER_BONUS))
            .AddEffect(Make<RequiresWeapon>())
            .AddEffect(Make<BattleRoundsToRecharge>(SHATTER_ROUNDS))
            .AddEffect(Make<game::Shatter>())
            .Build();
    }

    // Deals no direct damage: the Burn buff is its whole attack. The text is given CHAR_BURN + 1,
    // so with the constant at 2 the tile shows 3 while ApplyBuff receives 2. Keep the + 1 when
    // editing, or the shown number changes.
    static std::shared_ptr<Tile> Char()
    {
        return Ability("Char", 1, Tint::FireRed)
            .Sprite(Sprites::CHAR)
            .Texts(Texts::CHAR, &Texts::CHAR_DESCRIPTION, &Texts::CHAR_FLAVOR, {CHAR_BURN + 1})
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<ApplyBuff>("Burn", CHAR_BURN, false))
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
            .Build();
    }

    // The visual is the one used for Stab but the sound is a blunt hit. The damage is not among
    // the constants above; it lies in game::GutPunch.
    static std::shared_ptr<Tile> GutPunch()
    {
        return Ability("GutPunch", 2, Tint::AttackYellow)
            .Sprite(Sprites::GUT_PUNCH)
            .Texts(Texts::GUT_PUNCH, nullptr, &Texts::GUT_PUNCH_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<game::GutPunch>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_BLUNT))
            .Build();
    }

    // Has no recharge, confirmation or battle restriction, although its durability is infinite.
    // Any limit on it must come from game::ManaShield.
    static std::shared_ptr<Tile> ManaShield()
    {
        return AbilityBuilder("ManaShield")
            .Cost(3)
            .Sprite(Sprites::MANA_SHIELD)
            .Texts(Texts::MANA_SHIELD, &Texts::MANA_SHIELD_DESCRIPTION, &Texts::MANA_SHIELD_FLAVOR)
            .Attribute(PrimaryAttributeType::Armor)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<game::ManaShield>())
            .Build();
    }

    // Adds no sound or visual of its own; the chain holds just the effect and the confirmation.
    static std::shared_ptr<Tile> Vanish()
    {
        return Ability("Vanish", 1, Tint::CoolGray)
            .Sprite(Sprites::VANISH)
            .Texts(Texts::VANISH, nullptr, &Texts::VANISH_FLAVOR)
            .AddEffect(Make<game::Vanish>())
            .AddEffect(Make<RequiresConfirmation>())
            .Build();
    }

    // The values follow the order of the description's placeholders, damage first and then
    // abilities to recharge. Both are 4 today, so swapping them would show nothing wrong until one
    // of the constants changes.
    static std::shared_ptr<Tile> Eviscerate()
    {
        return Ability("Eviscerate", 2, Tint::ExecuteRed)
            .Sprite(Sprites::EVISCERATE)
            .Texts(Texts::EVISCERATE, &Texts::EVISCERATE_DESCRIPTION, &Texts::EVISCERATE_FLAVOR,
                   {EVISCERATE_DAMAGE, EVISCERATE_ABILITIES})
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<DirectDamage>(EVISCERATE_DAMAGE, true))
            .AddEffect(Make<game::Eviscerate>())
            .AddEffect(Make<UseAbilitiesToRecharge>(EVISCERATE_ABILITIES))
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_ATTACK_STAB))
            .Build();
    }

    // Unlike Stab it adds no monster selector and no DirectDamage, so both the damage and any
    // limit on the target are up to game::Backstab.
    static std::shared_ptr<Tile> Backstab()
    {
        return Ability("Backstab", 1, Tint::AttackYellow)
            .Sprite(Sprites::BACKSTAB)
            .Texts(Texts::BACKSTAB, nullptr, &Texts::BACKSTAB_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::Backstab>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_ATTACK_STAB))
            .Build();
    }

    // The 3 points are direct damage, and the Burn is added with 0, where Char gives 2. The
    // description is given only the 3, so the amount of the burn is not passed to the text.
    static std::shared_ptr<Tile> Scorch()
    {
        return Ability("Scorch", 1, Tint::BurningOrange)
            .Sprite(Sprites::SCORCH)
            .Texts(Texts::SCORCH, &Texts::SCORCH_DESCRIPTION, &Texts::SCORCH_FLAVOR,
                   {SCORCH_DAMAGE})
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<DirectDamage>(SCORCH_DAMAGE, true))
            .AddEffect(FxOnTarget(Fx::FIREBALL))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_FIRE))
            .AddEffect(Make<ApplyBuff>("Burn", 0, false))
            .Build();
    }

    // The bonus is nested inside WhenHeroFullHealth, so it depends on the hero's health while the
    // 3 points outside do not. Added directly to the tile, the 2 would lose that condition. The
    // text receives 3 and 2, in that order.
    static std::shared_ptr<Tile> Smite()
    {
        return Ability("Smite", 1, Tint::HolyYellow)
            .Sprite(Sprites::SMITE)
            .Texts(Texts::SMITE, &Texts::SMITE_DESCRIPTION, &Texts::SMITE_FLAVOR,
                   {SMITE_DAMAGE, SMITE_BONUS})
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<DirectDamage>(SMITE_DAMAGE, true))
            .AddEffect(Make<WhenHeroFullHealth>(Make<AddDirectDamage>(SMITE_BONUS)))
            .AddEffect(FxOnTarget(Fx::SMITE))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_HOLY_ATK))
            .Build();
    }

    // Plays two sounds on the target, one for the dark spell and one for the lowered cost. The
    // drain itself has no number here and belongs to game::LeechMana.
    static std::shared_ptr<Tile> LeechMana()
    {
        return Ability("LeechMana", 1, Tint::MagicalPurple)
            .Sprite(Sprites::LEECH_MANA)
            .Texts(Texts::LEECH_MANA, &Texts::LEECH_MANA_DESCRIPTION, &Texts::LEECH_MANA_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(FxOnTarget(Fx::SHADOWBOLT))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_DARK))
            .AddEffect(OnTarget(Sounds::BUFF_COST_REDUCED))
            .AddEffect(Make<game::LeechMana>())
            .Build();
    }

    // ICE_ARMOR_BLOCK goes only to the text: game::IceArmor is made without arguments. Changing
    // the 6 here alters what the tile says and not what it blocks, so the effect class has to be
    // changed with it. The second value, the spawn count, does feed the recharge effect.
    static std::shared_ptr<Tile> IceArmor()
    {
        return Ability("IceArmor", 4, Tint::FrozenBlue)
            .Sprite(Sprites::ICE_ARMOR)
            .Texts(Texts::ICE_ARMOR, &Texts::ICE_ARMOR_DESCRIPTION, &Texts::ICE_ARMOR_FLAVOR,
                   {ICE_ARMOR_BLOCK, ICE_ARMOR_SPAWNS})
            .Attribute(PrimaryAttributeType::Armor)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<game::IceArmor>())
            .AddEffect(Make<SpawnTilesToRecharge>(ICE_ARMOR_SPAWNS))
            .Build();
    }

    // Kept in check by ApplyOncePerBattle and not by a recharge, since its durability is infinite.
    // No value is passed in, so the force of the slam is worked out in game::BodySlam.
    static std::shared_ptr<Tile> BodySlam()
    {
        return Ability("BodySlam", 3, Tint::BlockPurple)
            .Sprite(Sprites::BODY_SLAM)
            .Texts(Texts::BODY_SLAM, &Texts::BODY_SLAM_DESCRIPTION, &Texts::BODY_SLAM_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_BLUNT_LRG))
            .AddEffect(Make<ApplyOncePerBattle>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<game::BodySlam>())
            .Build();
    }

    // The only tile here without a flavor text, hence the nullptr in last place. It is limited to
    // battle twice: NotOutOfBattle() is set on the builder, and ActivateInBattleOnly is added as
    // an effect. Look at both when changing when it can be used.
    static std::shared_ptr<Tile> DefensiveStance()
    {
        return Ability("DefensiveStance", 3, Tint::BlockPurple)
            .Sprite(Sprites::DEFENSIVE_STANCE)
            .Texts(Texts::DEFENSIVE_STANCE, &Texts::DEFENSIVE_STANCE_DESCRIPTION, nullptr)
            .Attribute(PrimaryAttributeType::Armor)
            .Durability(Numbers::INFINITE)
            .NotOutOfBattle()
            .AddEffect(Make<game::DefensiveStance>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<ApplyOncePerBattle>())
            .AddEffect(OnUse(Sounds::COMBAT_BUFF_DEFENSIVE))
            .Build();
    }

    // Needs a weapon and applies once per battle. It has no confirmation, unlike DefensiveStance,
    // and shares its equip sound with MightySwing, Slash and Thrust.
    static std::shared_ptr<Tile> Parry()
    {
        return Ability("Parry", 2, Tint::BlockPurple)
            .Sprite(Sprites::PARRY)
            .Texts(Texts::PARRY, &Texts::PARRY_DESCRIPTION, &Texts::PARRY_FLAVOR)
            .Attribute(PrimaryAttributeType::Armor)
            .Durability(Numbers::INFINITE)
            .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
            .AddEffect(Make<game::Parry>())
            .AddEffect(Make<ApplyOncePerBattle>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<RequiresWeapon>())
            .Build();
    }

    // Sets no attribute, unlike the other strikes here, and adds no selector. Which monsters may
    // be executed is for game::Execute to say.
    static std::shared_ptr<Tile> Execute()
    {
        return Ability("Execute", 1, Tint::ExecuteRed)
            .Sprite(Sprites::EXECUTE)
            .Texts(Texts::EXECUTE, &Texts::EXECUTE_DESCRIPTION, &Texts::EXECUTE_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<game::Execute>())
            .AddEffect(FxOnTarget(Fx::STAB))
            .AddEffect(OnTarget(Sounds::COMBAT_SHARP_LRG))
            .Build();
    }

    // Built on NewMightySwing, not on the game::MightySwing class that shares this function's
    // name. That class drives Slash and Shatter, so editing it does not change this tile.
    static std::shared_ptr<Tile> MightySwing()
    {
        return Ability("MightySwing", 2, Tint::AttackYellow)
            .Sprite(Sprites::MIGHTY_SWING)
            .Texts(Texts::MIGHTY_SWING, nullptr, &Texts::MIGHTY_SWING_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
            .AddEffect(Make<NewMightySwing>())
            .AddEffect(Make<RequiresWeapon>())
            .AddEffect(Make<BattleRoundsToRecharge>(MIGHTY_SWING_ROUNDS))
            .Build();
    }

    // Its description is its swing's, read once as the tile is built.
    static std::shared_ptr<Tile> Slash()
    {
        // One object serves both as the source of the text and as the effect on the tile, so the
        // bonus of 3 is named once. Here, inside the struct, plain MightySwing would mean the
        // function above and not the class.
        const auto swing = Make<game::MightySwing>(SLASH_BONUS);
        // Read before the swing is attached to any tile, so the wording can depend only on what
        // the constructor was given. A later change in the effect does not alter this string.
        const std::string description = swing->Description();
        // Texts takes the address of the local string, which lives until this function returns and
        // so through Build(). Passing the address of a temporary from Description() would not
        // compile, hence the named variable.
        return Ability("Slash", 1, Tint::AttackYellow)
            .Sprite(Sprites::SLASH)
            .Texts(Texts::SLASH, &description, &Texts::SLASH_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
            .AddEffect(swing)
            .AddEffect(Make<RequiresWeapon>())
            .Build();
    }

    // The one tile here that pays on being acquired: GainCoinsWhenAcquired is given 1. The rest
    // concerns the attack, with 2 added damage and piercing, and it needs a weapon.
    static std::shared_ptr<Tile> Thrust()
    {
        return Ability("Thrust", 0, Tint::AttackYellow)
            .Sprite(Sprites::THRUST)
            .Texts(Texts::THRUST, &Texts::THRUST_DESCRIPTION, &Texts::THRUST_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .EquipSound(Sounds::COMBAT_EQUIP_WEAPONBUFF)
            .AddEffect(Make<GainCoinsWhenAcquired>(1))
            .AddEffect(Make<AddDamageToAttack>(THRUST_DAMAGE))
            .AddEffect(Make<Piercing>())
            .AddEffect(Make<RequiresWeapon>())
            .Build();
    }

    // Its description is its cleave's, read once as the tile is built.
    static std::shared_ptr<Tile> Cleave()
    {
        // As in Slash, a single object gives the text and then does the work. Building a second
        // one for the text would let the two differ if one of them were later given arguments.
        const auto cleave = Make<game::Cleave>();
        const std::string description = cleave->Description();
        // Although it is a swing, this tile asks for confirmation and does not add RequiresWeapon,
        // unlike Slash, Thrust and MightySwing.
        return Ability("Cleave", 1, Tint::AttackYellow)
            .Sprite(Sprites::CLEAVE)
            .Texts(Texts::CLEAVE, &description, &Texts::CLEAVE_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(cleave)
            .Build();
    }
};

} // namespace

// The only way into this code from other files, since the helpers and builders sit in an unnamed
// namespace. Looking at the table builds nothing: it holds ids and function addresses, and a tile
// comes into being when its function is called.
std::span<const TileBuilderEntry> SpellAbilityTable()
{
    using B = SpellAbilityBuilders;
    // The size is written out and must match the number of rows, now 40. A 41st row without a
    // larger size fails to compile, while a removed row without a smaller size can leave a blank
    // entry at the end. A caller that reads every row would then meet an empty id and function.
    static constexpr std::array<TileBuilderEntry, 40> TABLE{{
        {"Salvage", &B::Salvage},
        {"Flex", &B::Flex},
        {"DualWield", &B::DualWield},
        {"SpiderBite", &B::SpiderBite},
        {"ShadowBolt", &B::ShadowBolt},
        {"DesperatePrayer", &B::DesperatePrayer},
        {"Heal", &B::Heal},
        {"Dodge", &B::Dodge},
        {"Fireball", &B::Fireball},
        {"Pyroclasm", &B::Pyroclasm},
        {"ElementalDestruction", &B::ElementalDestruction},
        {"Taunt", &B::Taunt},
        {"Sharpen", &B::Sharpen},
        {"Icebolt", &B::Icebolt},
        {"LightningStorm", &B::LightningStorm},
        {"Incinerate", &B::Incinerate},
        {"Stab", &B::Stab},
        {"Meditate", &B::Meditate},
        {"Blastwave", &B::Blastwave},
        {"Blizzard", &B::Blizzard},
        {"Teleport", &B::Teleport},
        {"Shatter", &B::Shatter},
        {"Char", &B::Char},
        {"GutPunch", &B::GutPunch},
        {"ManaShield", &B::ManaShield},
        {"Vanish", &B::Vanish},
        {"Eviscerate", &B::Eviscerate},
        {"Backstab", &B::Backstab},
        {"Scorch", &B::Scorch},
        {"Smite", &B::Smite},
        {"LeechMana", &B::LeechMana},
        {"IceArmor", &B::IceArmor},
        {"BodySlam", &B::BodySlam},
        {"DefensiveStance", &B::DefensiveStance},
        {"Parry", &B::Parry},
        {"Execute", &B::Execute},
        {"MightySwing", &B::MightySwing},
        {"Slash", &B::Slash},
        {"Thrust", &B::Thrust},
        {"Cleave", &B::Cleave},
    }};
    // The span only points at the rows and does not own them. That holds because TABLE is static
    // and lasts as long as the program; an ordinary local array would be gone once this returned.
    return TABLE;
}

} // namespace game
