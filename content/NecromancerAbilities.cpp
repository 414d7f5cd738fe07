// The necromancer's abilities, which summon, feed and spend minions, trade health for power and
// eat tombstones, with the exorcism among them.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/classes/Fear.h"
#include "effects/abilities/classes/SoulSurvivor.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/filters/BlessingFilter.h"
#include "effects/base/providers/BlockOfThisTile.h"
#include "effects/base/providers/CurrentOpponent.h"
#include "effects/base/providers/DiscardedTileCount.h"
#include "effects/base/providers/EmptyBeltSlotCount.h"
#include "effects/base/providers/HealthLostAmount.h"
#include "effects/base/providers/HeroTotalAttack.h"
#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"
#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeAoe.h"
#include "effects/base/selectors/TargetTypeFilter.h"
#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenMinionDies.h"
#include "effects/base/triggers/WhenOtherTileInRowAcquired.h"
#include "effects/base/triggers/WhenSlayTargetedEnemy.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/IncreaseBaseAttackForTarget.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/belt/AcquireThis.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/block/ApplyBlockToThisTile.h"
#include "effects/items/board/RemoveTarget.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/SetCurrentEnemyAttackDamage.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "effects/items/healing/IncreaseMaxHpForTarget.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/healing/ModifyHeroHealing.h"
#include "effects/items/healing/SetHealth.h"
#include "effects/items/healing/SwapCurrentHealthWithTarget.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/IncreaseMinionAttackOnUse.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/DefeatEnemiesToRecharge.h"
#include "effects/items/recharge/KillMonstersToRecharge.h"
#include "effects/items/recharge/RechargeWhenMinionDies.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "model/DamageType.h"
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

std::shared_ptr<Effect> OnAcquired(const std::string& sound)
{
    return Make<PlaySoundOnAcquired>(sound);
}

std::shared_ptr<Effect> FxOnTarget(const std::string& fx)
{
    return Make<ShowFxOnTarget>(fx);
}

// The targeted effect that applies the effect to every tile the selector chooses.
std::shared_ptr<Effect> SelectThen(std::shared_ptr<Effect> selector, std::shared_ptr<Effect> effect)
{
    return std::make_shared<game::Select>(std::move(selector))->AndApply(std::move(effect));
}

AbilityBuilder Ability(const char* id, int cost, engine::Color tint)
{
    AbilityBuilder builder(id);
    builder.Cost(cost).Tint(tint);
    return builder;
}

constexpr int EXORCISM_DAMAGE = 99;
constexpr int SOUL_BEAM_DAMAGE = 2;
constexpr int TOXIC_BLOOD_PRICE = 1;
constexpr int ENFEEBLE_PRICE = 2;
constexpr int ENFEEBLE_ROUNDS = 6;
constexpr int NO_ENEMY_DAMAGE = -99;
constexpr int THIRST_DAMAGE = 4;
constexpr int THIRST_MAX_HP = 2;
constexpr int BLOOD_MONEY_PRICE = 2;
constexpr int BLOOD_MONEY_GOLD = 1;
constexpr int DRAIN_HEAL = 4;
constexpr int DRAIN_KILLS = 3;
constexpr int REAP_DAMAGE = 4;
constexpr int SOUL_BURST_PRICE = 4;
constexpr int SOUL_BURST_DAMAGE = 4;
constexpr int SOUL_BURST_KILLS = 2;
constexpr int BITE_DAMAGE = 2;
constexpr int BITE_HEAL = 4;
constexpr int RITUAL_PRICE = 6;
constexpr int RITUAL_MINION_ATTACK = 1;
constexpr int RITUAL_MAX_HP = -1;
constexpr int PUPPET_DAMAGE = 99;
constexpr int BONE_ARMOR_BLOCK = 2;
constexpr int BONE_ARMOR_ROUNDS = 6;
constexpr int HARVEST_ATTACK = 3;
constexpr int DEVOUR_MAX_HP = 4;
constexpr int HEARTY_MAX_HP = 3;
constexpr int FEAST_GAIN = 1;
constexpr int SIP_HEAL = 3;
constexpr int SIP_DAMAGE = 2;

// The builders, each named by its id. Inside them the effect classes that share an id's name
// are written with their namespace.
struct NecromancerAbilityBuilders
{
    static std::shared_ptr<Tile> Exorcism()
    {
        return Ability("Exorcism", 1, Tint::ExecuteRed)
            .Sprite(Sprites::Exorcism)
            .Texts(Texts::Exorcism, &Texts::ExorcismDescription, &Texts::ExorcismFlavor)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(OnUse(Sounds::EXORCISM))
            .AddEffect(Make<TargetTypeFilter>(std::make_shared<BlessingFilter>()))
            .AddEffect(SelectThen(Make<EnemiesInSameRowAndColumn>(false),
                                  Make<DirectDamage>(EXORCISM_DAMAGE, DamageType::Holy, true)))
            .AddEffect(Make<RemoveTarget>())
            .Build();
    }

    static std::shared_ptr<Tile> CallOfTheDepths()
    {
        AbilityBuilder builder = Ability("CallOfTheDepths", 20, Tint::ExecuteRed);
        builder.Sprite(Sprites::CallOfTheDepths)
            .Texts(Texts::CallOfTheDepths, &Texts::CallOfTheDepthsDescription,
                   &Texts::CallOfTheDepthsFlavor)
            .Instant()
            .AddEffect(OnAcquired(Sounds::CALLOFTHEDEPTHS))
            .AddEffect(Make<TriggerThisAcquired>(Make<SpawnTileIntoBelt>("Tentacle", true)));
        builder.AddEffect(Make<CostReduction>(
            std::make_shared<ValueProvider::HealthLostAmount>(builder.Current())));
        return builder.Build();
    }

    static std::shared_ptr<Tile> SoulSurvivor()
    {
        return Ability("SoulSurvivor", 3, Tint::ExecuteRed)
            .Sprite(Sprites::SoulSurvivor)
            .Texts(Texts::SOUL_SURVIVOR, &Texts::SOUL_SURVIVOR_DESCRIPTION,
                   &Texts::SOUL_SURVIVOR_FLAVOR)
            .Instant()
            .AddEffect(OnAcquired(Sounds::COMBAT_SPELL_DARK))
            .AddEffect(Make<game::SoulSurvivor>())
            .Build();
    }

    static std::shared_ptr<Tile> SoulBeam()
    {
        return Ability("SoulBeam", 4, Tint::FireRed)
            .Sprite(Sprites::SoulBeam)
            .Texts(Texts::SOUL_BEAM, &Texts::SOUL_BEAM_DESCRIPTION, &Texts::SOUL_BEAM_FLAVOR,
                   {SOUL_BEAM_DAMAGE})
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(FxOnTarget(Fx::SoulBlast))
            .AddEffect(Make<CantUseInBattle>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_DARK))
            .AddEffect(Make<SetPrimaryAttributeValue>(SOUL_BEAM_DAMAGE))
            .AddEffect(SelectThen(Make<EnemiesInSameColumnAsTarget>(), FxOnTarget(Fx::SoulBlast)))
            .AddEffect(SelectThen(Make<EnemiesInSameColumnAsTarget>(),
                                  Make<DirectDamage>(SOUL_BEAM_DAMAGE, DamageType::Shadow, true)))
            .AddEffect(Make<RechargeWhenMinionDies>(1))
            .Build();
    }

    static std::shared_ptr<Tile> ToxicBlood()
    {
        return Ability("ToxicBlood", -1, Colors::Ability::DefaultBackgroundTint)
            .Sprite(Sprites::ToxicBlood)
            .Texts(Texts::TOXIC_BLOOD, &Texts::TOXIC_BLOOD_DESCRIPTION, &Texts::TOXIC_BLOOD_FLAVOR,
                   {TOXIC_BLOOD_PRICE})
            .Passive()
            .NotAcquirable()
            .NotDiscardable()
            .NotReplaceable()
            .SpriteColor(Colors::Ability::Red)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(TOXIC_BLOOD_PRICE))
            .AddEffect(Make<WhenOtherTileInRowAcquired>(Make<AcquireThis>()))
            .AddEffect(Make<ModifyHeroHealing>(-1))
            .Build();
    }

    static std::shared_ptr<Tile> GarbageGolem()
    {
        AbilityBuilder builder = Ability("GarbageGolem", 12, Tint::ToxicGreen);
        builder.Sprite(Sprites::GarbageGolem)
            .Texts(Texts::GARBAGE_GOLEM, &Texts::GARBAGE_GOLEM_DESCRIPTION,
                   &Texts::GARBAGE_GOLEM_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::SUMMON_MINION_TRASHGOLEM))
            .AddEffect(Make<ApplySummonMinion>("MinionGolem"));
        builder.AddEffect(Make<CostReduction>(
            std::make_shared<ValueProvider::DiscardedTileCount>(builder.Current())));
        return builder.Build();
    }

    static std::shared_ptr<Tile> Enfeeble()
    {
        return Ability("Enfeeble", 2, Tint::BlockPurple)
            .Sprite(Sprites::Enfeeble)
            .Texts(Texts::ENFEEBLE, &Texts::ENFEEBLE_DESCRIPTION, &Texts::ENFEEBLE_FLAVOR,
                   {ENFEEBLE_PRICE, ENFEEBLE_ROUNDS})
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(ENFEEBLE_PRICE))
            .AddEffect(OnUse(Sounds::ENFEEBLE))
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<SetCurrentEnemyAttackDamage>(NO_ENEMY_DAMAGE))
            .AddEffect(Make<BattleRoundsToRecharge>(ENFEEBLE_ROUNDS))
            .Build();
    }

    static std::shared_ptr<Tile> CardososThirst()
    {
        return Ability("CardososThirst", 2, Tint::CoolGray)
            .Sprite(Sprites::VAMPIRIC_BITE)
            .Texts(Texts::CARDOSOS_THIRST, &Texts::CARDOSOS_THIRST_DESCRIPTION,
                   &Texts::CARDOSOS_THIRST_FLAVOR, {THIRST_DAMAGE, THIRST_MAX_HP})
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(Make<SetPrimaryAttributeValue>(THIRST_DAMAGE))
            .AddEffect(OnTarget(Sounds::CARDOSOS_THIRST))
            .AddEffect(FxOnTarget(Fx::SoulBlast))
            .AddEffect(Make<DirectDamage>(THIRST_DAMAGE, true))
            .AddEffect(Make<WhenSlayTargetedEnemy>(Make<IncreaseHeroMaxHp>(THIRST_MAX_HP)))
            .AddEffect(Make<WhenSlayTargetedEnemy>(OnUse(Sounds::INCREASE_BASE_HEALTH)))
            .Build();
    }

    static std::shared_ptr<Tile> BloodMoney()
    {
        return Ability("BloodMoney", 0, Tint::Green)
            .Sprite(Sprites::BLOOD_MONEY)
            .Texts(Texts::BLOOD_MONEY, &Texts::BLOOD_MONEY_DESCRIPTION, &Texts::BLOOD_MONEY_FLAVOR,
                   {BLOOD_MONEY_PRICE, BLOOD_MONEY_GOLD})
            .Attribute(PrimaryAttributeType::Coin)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(BLOOD_MONEY_PRICE))
            .AddEffect(Make<SetPrimaryAttributeValue>(BLOOD_MONEY_GOLD))
            .AddEffect(OnUse(Sounds::BLOOD_MONEY))
            .AddEffect(Make<GainGold>(BLOOD_MONEY_GOLD))
            .AddEffect(Make<ShowSpinningSprites>(BLOOD_MONEY_GOLD))
            .Build();
    }

    static std::shared_ptr<Tile> DrainEssence()
    {
        AbilityBuilder builder = Ability("DrainEssence", 2, Tint::CoolGray);
        builder.Sprite(Sprites::CARDOSOS_THIRST)
            .Texts(Texts::DRAIN_ESSENCE, &Texts::DRAIN_ESSENCE_DESCRIPTION,
                   &Texts::DRAIN_ESSENCE_FLAVOR, {DRAIN_HEAL, DRAIN_KILLS})
            .Attribute(PrimaryAttributeType::Heal)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(Make<ActivateInBattleOnly>())
            .AddEffect(Make<SetPrimaryAttributeValue>(DRAIN_HEAL))
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_DARK));
        builder.AddEffect(Make<ShowFxOnTarget>(
            Fx::SoulBlast, std::make_shared<ValueProvider::CurrentOpponent>(builder.Current())));
        builder.AddEffect(Make<HealTarget>(DRAIN_HEAL, nullptr))
            .AddEffect(Make<SetCurrentEnemyAttackDamage>(NO_ENEMY_DAMAGE))
            .AddEffect(Make<KillMonstersToRecharge>(DRAIN_KILLS));
        return builder.Build();
    }

    static std::shared_ptr<Tile> Fear()
    {
        return Ability("Fear", 3, Tint::ExecuteRed)
            .Sprite(Sprites::FEAR)
            .Texts(Texts::FEAR, &Texts::FEAR_DESCRIPTION, &Texts::FEAR_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::FEAR))
            .AddEffect(FxOnTarget(Fx::SoulBlast))
            .AddEffect(Make<game::Fear>())
            .Build();
    }

    static std::shared_ptr<Tile> Reap()
    {
        return Ability("Reap", 4, Tint::ExecuteRed)
            .Sprite(Sprites::REAP)
            .Texts(Texts::REAP, &Texts::REAP_DESCRIPTION, &Texts::REAP_FLAVOR, {REAP_DAMAGE})
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::REAP))
            .AddEffect(FxOnTarget(Fx::SoulBlast))
            .AddEffect(SelectThen(Make<EnemiesInSameRowAsTarget>(), FxOnTarget(Fx::SoulBlast)))
            .AddEffect(SelectThen(Make<EnemiesInSameRowAsTarget>(),
                                  Make<DirectDamage>(REAP_DAMAGE, DamageType::Shadow, true)))
            .AddEffect(SelectThen(Make<EnemiesInSameRowAsTarget>(), Make<HealOnUse>(REAP_DAMAGE)))
            .AddEffect(Make<SetPrimaryAttributeValue>(REAP_DAMAGE))
            .Build();
    }

    static std::shared_ptr<Tile> SkeletonParty()
    {
        return Ability("SkeletonParty", 3, Tint::MagicalPurple)
            .Sprite(Sprites::SKELETON_PARTY)
            .Texts(Texts::SKELETON_PARTY, &Texts::SKELETON_PARTY_DESCRIPTION,
                   &Texts::SKELETON_PARTY_FLAVOR)
            .AddEffect(Make<RequiresConfirmation>())
            .AddEffect(OnUse(Sounds::SKELETON_PARTY))
            .AddEffect(Make<ApplySummonMinion>("MinionSkeleton")
                           ->Times(std::make_shared<ValueProvider::EmptyBeltSlotCount>()))
            .AddEffect(Make<SetHealth>(1))
            .Build();
    }

    static std::shared_ptr<Tile> SoulBurst()
    {
        return Ability("SoulBurst", 4, Tint::FireRed)
            .Sprite(Sprites::SOUL_BURST)
            .Texts(Texts::SOUL_BURST, &Texts::SOUL_BURST_DESCRIPTION, &Texts::SOUL_BURST_FLAVOR,
                   {SOUL_BURST_PRICE, SOUL_BURST_DAMAGE, SOUL_BURST_KILLS})
            .Attribute(PrimaryAttributeType::Attack)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(SOUL_BURST_PRICE))
            .AddEffect(OnUse(Sounds::ENFEEBLE))
            .AddEffect(Make<DefeatEnemiesToRecharge>(SOUL_BURST_KILLS))
            .AddEffect(SelectThen(Make<TargetTypeAoe>(),
                                  Make<DirectDamage>(SOUL_BURST_DAMAGE, DamageType::Shadow, true)))
            .AddEffect(SelectThen(Make<TargetTypeAoe>(), FxOnTarget(Fx::SoulBlast)))
            .AddEffect(Make<SetPrimaryAttributeValue>(SOUL_BURST_DAMAGE))
            .Build();
    }

    static std::shared_ptr<Tile> VampiricBite()
    {
        return Ability("VampiricBite", 1, Tint::WarmGray)
            .Sprite(Sprites::VAMPIRIC_BITE)
            .Texts(Texts::VAMPIRIC_BITE, &Texts::VAMPIRIC_BITE_DESCRIPTION,
                   &Texts::VAMPIRIC_BITE_FLAVOR, {BITE_DAMAGE, BITE_HEAL})
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnUse(Sounds::COMBAT_SPELL_DARK))
            .AddEffect(FxOnTarget(Fx::SoulBlast))
            .AddEffect(Make<game::Heal>(BITE_HEAL))
            .AddEffect(Make<DirectDamage>(BITE_DAMAGE, true))
            .Build();
    }

    static std::shared_ptr<Tile> DarkRitual()
    {
        return Ability("DarkRitual", 0, Tint::UpgradeGreen)
            .Sprite(Sprites::DARK_RITUAL)
            .Texts(Texts::DARK_RITUAL, &Texts::DARK_RITUAL_DESCRIPTION, &Texts::DARK_RITUAL_FLAVOR,
                   {RITUAL_PRICE, RITUAL_MINION_ATTACK, -RITUAL_MAX_HP})
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<RequireConfirmationWithHealthCost>(RITUAL_PRICE))
            .AddEffect(OnUse(Sounds::DARK_RITUAL))
            .AddEffect(Make<IncreaseMinionAttackOnUse>(RITUAL_MINION_ATTACK))
            .AddEffect(Make<IncreaseHeroMaxHp>(RITUAL_MAX_HP))
            .Build();
    }

    static std::shared_ptr<Tile> PuppetMaster()
    {
        return Ability("PuppetMaster", 4, Tint::ExecuteRed)
            .Sprite(Sprites::PUPPET_MASTER)
            .Texts(Texts::PUPPET_MASTER, &Texts::PUPPET_MASTER_DESCRIPTION,
                   &Texts::PUPPET_MASTER_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetedEffect::TargetTypeNonBossMonsters>())
            .AddEffect(OnUse(Sounds::SUMMON_MINION_SKELETON))
            .AddEffect(FxOnTarget(Fx::SHADOWBOLT))
            .AddEffect(Make<DirectDamage>(PUPPET_DAMAGE, true))
            .AddEffect(Make<ApplySummonMinion>("MinionAncientSkeleton"))
            .Build();
    }

    static std::shared_ptr<Tile> BoneArmor()
    {
        AbilityBuilder builder = Ability("BoneArmor", 1, Tint::BlockPurple);
        builder.Sprite(Sprites::BONE_ARMOR)
            .Texts(Texts::BONE_ARMOR, &Texts::BONE_ARMOR_DESCRIPTION, &Texts::BONE_ARMOR_FLAVOR,
                   {BONE_ARMOR_BLOCK, BONE_ARMOR_ROUNDS})
            .Attribute(PrimaryAttributeType::Armor)
            .Durability(Numbers::INFINITE)
            .AddEffect(Make<WhenMinionDies>(
                Make<WaitForBelt>(Make<ApplyBlockToThisTile>(BONE_ARMOR_BLOCK))))
            .AddEffect(
                Make<WhenMinionDies>(Make<WaitForBelt>(OnUse(Sounds::COMBAT_BUFF_DEFENSIVE))))
            .AddEffect(Make<WhenMinionDies>(Make<WaitForBelt>(Make<ShowFxOnSelf>(Fx::DefenseUp))))
            .AddEffect(Make<BattleRoundsToRecharge>(BONE_ARMOR_ROUNDS))
            .AddEffect(OnUse(Sounds::SALVAGE));
        builder.AddEffect(Make<SetPrimaryAttributeValue>(
            std::make_shared<ValueProvider::BlockOfThisTile>(builder.Current()), std::string()));
        return builder.Build();
    }

    static std::shared_ptr<Tile> Harvest()
    {
        AbilityBuilder builder = Ability("Harvest", 1, Tint::AttackYellow);
        builder.Sprite(Sprites::HARVEST)
            .Texts(Texts::HARVEST, &Texts::HARVEST_DESCRIPTION, &Texts::HARVEST_FLAVOR,
                   {HARVEST_ATTACK})
            .AddEffect(Make<AddAttack>(HARVEST_ATTACK));
        builder.AddEffect(
            Make<Lifesteal>(std::make_shared<ValueProvider::HeroTotalAttack>(builder.Current())));
        return builder.Build();
    }

    static std::shared_ptr<Tile> Devour()
    {
        return Ability("Devour", 1, Tint::WarmGray)
            .Sprite(Sprites::DEVOUR)
            .Texts(Texts::DEVOUR, &Texts::DEVOUR_DESCRIPTION, &Texts::DEVOUR_FLAVOR,
                   {DEVOUR_MAX_HP})
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetedEffect::TargetTypeSpecificTileType>("Tombstone"))
            .AddEffect(OnUse(Sounds::DEVOUR))
            .AddEffect(FxOnTarget(Fx::SHADOWBOLT))
            .AddEffect(Make<IncreaseHeroMaxHp>(DEVOUR_MAX_HP))
            .AddEffect(Make<RemoveTarget>())
            .Build();
    }

    static std::shared_ptr<Tile> SoulLink()
    {
        return Ability("SoulLink", 1, Tint::ExecuteRed)
            .Sprite(Sprites::SOUL_LINK)
            .Texts(Texts::SOUL_LINK, &Texts::SOUL_LINK_DESCRIPTION, &Texts::SOUL_LINK_FLAVOR)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetedEffect::TargetTypeNonBossMonsters>())
            .AddEffect(OnTarget(Sounds::COMBAT_SPELL_DARK))
            .AddEffect(FxOnTarget(Fx::SoulBlast))
            .AddEffect(Make<SwapCurrentHealthWithTarget>())
            .Build();
    }

    // Each of the two bone abilities carries the other's text, which tells what it does.
    static std::shared_ptr<Tile> HeartyBones()
    {
        return Ability("HeartyBones", 2, Tint::UpgradeGreen)
            .Sprite(Sprites::HEARTY_BONES)
            .Texts(Texts::HEARTY_BONES, &Texts::SOUL_FEAST_DESCRIPTION, &Texts::HEARTY_BONES_FLAVOR,
                   {HEARTY_MAX_HP})
            .Instant()
            .AddEffect(Make<TriggerThisAcquired>(SelectThen(
                Make<TargetTypeAllMinions>(), Make<IncreaseMaxHpForTarget>(HEARTY_MAX_HP))))
            .AddEffect(Make<TriggerThisAcquired>(
                SelectThen(Make<TargetTypeAllMinions>(), FxOnTarget(Fx::UPGRADE))))
            .AddEffect(OnAcquired(Sounds::COMBAT_BUFF_DEFENSIVE))
            .Build();
    }

    static std::shared_ptr<Tile> SoulFeast()
    {
        return Ability("SoulFeast", 2, Tint::RichBlue)
            .Sprite(Sprites::SOUL_FEAST)
            .Texts(Texts::SOUL_FEAST, &Texts::HEARTY_BONES_DESCRIPTION, &Texts::SOUL_FEAST_FLAVOR)
            .Instant()
            .AddEffect(OnAcquired(Sounds::COMBAT_BUFF_OFFENSIVE))
            .AddEffect(Make<TriggerThisAcquired>(SelectThen(
                Make<TargetTypeAllMinions>(), Make<IncreaseBaseAttackForTarget>(FEAST_GAIN))))
            .AddEffect(Make<TriggerThisAcquired>(
                SelectThen(Make<TargetTypeAllMinions>(), Make<IncreaseMaxHpForTarget>(FEAST_GAIN))))
            .AddEffect(Make<TriggerThisAcquired>(
                SelectThen(Make<TargetTypeAllMinions>(), FxOnTarget(Fx::UPGRADE))))
            .Build();
    }

    static std::shared_ptr<Tile> LifeSip()
    {
        return Ability("LifeSip", 1, Tint::ExecuteRed)
            .Sprite(Sprites::LIFE_SIP)
            .Texts(Texts::LIFE_SIP, &Texts::LIFE_SIP_DESCRIPTION, &Texts::LIFE_SIP_FLAVOR)
            .Attribute(PrimaryAttributeType::Attack)
            .AddEffect(Make<TargetedEffect>())
            .AddEffect(Make<TargetTypeAllMonsters>())
            .AddEffect(OnTarget(Sounds::LIFE_SIP))
            .AddEffect(FxOnTarget(Fx::SHADOWBOLT))
            .AddEffect(Make<HealTarget>(SIP_HEAL, nullptr))
            .AddEffect(Make<DirectDamage>(SIP_DAMAGE, true))
            .Build();
    }
};

} // namespace

std::span<const TileBuilderEntry> NecromancerAbilityTable()
{
    using B = NecromancerAbilityBuilders;
    static constexpr std::array<TileBuilderEntry, 24> TABLE{{
        {"Exorcism", &B::Exorcism},
        {"CallOfTheDepths", &B::CallOfTheDepths},
        {"SoulSurvivor", &B::SoulSurvivor},
        {"SoulBeam", &B::SoulBeam},
        {"ToxicBlood", &B::ToxicBlood},
        {"GarbageGolem", &B::GarbageGolem},
        {"Enfeeble", &B::Enfeeble},
        {"CardososThirst", &B::CardososThirst},
        {"BloodMoney", &B::BloodMoney},
        {"DrainEssence", &B::DrainEssence},
        {"Fear", &B::Fear},
        {"Reap", &B::Reap},
        {"SkeletonParty", &B::SkeletonParty},
        {"SoulBurst", &B::SoulBurst},
        {"VampiricBite", &B::VampiricBite},
        {"DarkRitual", &B::DarkRitual},
        {"PuppetMaster", &B::PuppetMaster},
        {"BoneArmor", &B::BoneArmor},
        {"Harvest", &B::Harvest},
        {"Devour", &B::Devour},
        {"SoulLink", &B::SoulLink},
        {"HeartyBones", &B::HeartyBones},
        {"SoulFeast", &B::SoulFeast},
        {"LifeSip", &B::LifeSip},
    }};
    return TABLE;
}

} // namespace game
