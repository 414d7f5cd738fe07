// The hunter's own cards: her abilities and shots, her weapons, armour and trinkets, the traps
// she arms on the board, and the treant her forest charm calls.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "core/Stat.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/abilities/classes/Reload.h"
#include "effects/abilities/classes/Volley.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/ApplyMultiple.h"
#include "effects/base/composites/CloneTarget.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/QueueTimeline.h"
#include "effects/base/composites/Select.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfActiveUnitIsMinion.h"
#include "effects/base/conditions/IfGreater.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/conditions/IfTargetIsMarked.h"
#include "effects/base/conditions/IfTargetIsTopRow.h"
#include "effects/base/conditions/IfTargetNotDead.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/conditions/IfTileIsNotSpawned.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/conditions/IsActiveInBelt.h"
#include "effects/base/filters/CompoundFilter.h"
#include "effects/base/filters/EnemiesWithBuffFilter.h"
#include "effects/base/filters/ItemOrAbilityFilter.h"
#include "effects/base/filters/ItemTypeFilter.h"
#include "effects/base/filters/MarkedNonBossMonsters.h"
#include "effects/base/filters/NoTrapsFilter.h"
#include "effects/base/filters/NotTileId.h"
#include "effects/base/filters/ShotFilter.h"
#include "effects/base/filters/TileCostFilterLessThanOrEqual.h"
#include "effects/base/filters/TopRowEnemyFilter.h"
#include "effects/base/filters/VisibleItemsAndAbilitiesFilter.h"
#include "effects/base/providers/AcquiredShotCountProvider.h"
#include "effects/base/providers/CompanionBeltProvider.h"
#include "effects/base/providers/ConditionalConstant.h"
#include "effects/base/providers/CurrentOpponent.h"
#include "effects/base/providers/DrawMonsterFromDeckProvider.h"
#include "effects/base/providers/EmptyBeltSlotCount.h"
#include "effects/base/providers/FirstMinionProvider.h"
#include "effects/base/providers/Greater.h"
#include "effects/base/providers/IfOverwhelmed.h"
#include "effects/base/providers/IfValueGreater.h"
#include "effects/base/providers/OpponentHasBuffTypeProvider.h"
#include "effects/base/providers/RandomTrap.h"
#include "effects/base/providers/TilesMatchingFilterCountProvider.h"
#include "effects/base/providers/ValidTargetCountProvider.h"
#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"
#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/selectors/TargetTypeAllCompanions.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeAllTiles.h"
#include "effects/base/selectors/TargetTypeCompanions.h"
#include "effects/base/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"
#include "effects/base/selectors/TargetTypeFilter.h"
#include "effects/base/selectors/TargetTypeTraps.h"
#include "effects/base/selectors/TargetTypeUnmarkedEnemy.h"
#include "effects/base/selectors/TargetTypeVisibleMonsters.h"
#include "effects/base/selectors/TilesInSameRowAsTarget.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/base/triggers/AfterAttacking.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/TriggerOnTargeted.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenAcquiredReplaceWithNew.h"
#include "effects/base/triggers/WhenDepleted.h"
#include "effects/base/triggers/WhenHeroAttacked.h"
#include "effects/base/triggers/WhenMonsterDefeated.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenSlayTargetedEnemy.h"
#include "effects/base/triggers/WhenTileAcquired.h"
#include "effects/base/triggers/WhenTileAddedToDungeon.h"
#include "effects/base/triggers/WhenTileUsedToTarget.h"
#include "effects/base/triggers/WhenTrapTriggered.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/attack/IncreaseBaseAttackForTarget.h"
#include "effects/items/attack/PassiveBaseAttackIncrease.h"
#include "effects/items/attack/Quick.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/belt/CanAcquireThisTile.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/block/CantParry.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/board/Cycle.h"
#include "effects/items/board/PushUp.h"
#include "effects/items/board/PutTileOnTopOfDeck.h"
#include "effects/items/board/RemoveAndPutBackIntoDeck.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/board/ShuffleTargetIntoDeck.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/Piercing.h"
#include "effects/items/damage/Thorns.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/forms/Trap.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/healing/RestoreHealthToFull.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/BaseMinion.h"
#include "effects/items/minions/TagTeam.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/presentation/SyncTileView.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/KillMonstersToRecharge.h"
#include "effects/items/recharge/RechargeAllAbilities.h"
#include "effects/items/recharge/RestoreDurability.h"
#include "effects/items/recharge/UnchargeThis.h"
#include "effects/items/status/AddEffectToTarget.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/status/ApplyStealthToHero.h"
#include "effects/items/status/WillApplyPoisonEffect.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/BlockItemActivation.h"
#include "effects/items/usage/CanThisTileActivateEffect.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "effects/items/weapons/GoliathSlayer.h"
#include "model/DamageType.h"
#include "model/ItemType.h"
#include "model/Minion.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "model/TileFilter.h"
#include "rules/Numbers.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "text/strings/Yorwen.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game
{
namespace
{

using Texts = StringResource::Yorwen;
using Effects = std::vector<std::shared_ptr<Effect>>;
using Tint = Colors::Ability::BackgroundTint;

constexpr int TRAIN_PET_HEAL = 8;
constexpr int TRAIN_PET_ATTACK = 1;
constexpr int CAMPOUT_SHOWN = 99;
constexpr int VOLLEY_DAMAGE = 1;
constexpr int TO_MY_SIDE_HEAL = 2;
constexpr int DESTROY_DAMAGE = 99;
constexpr int DISENGAGE_HEAL = 2;
constexpr int LIONS_ROAR_MAX_HP = 5;
constexpr int SERPENT_ATTACK = 1;
// Buff levels count from zero: level 2 is a poison of 3.
constexpr int SERPENT_POISON_LEVEL = 2;
constexpr int SERPENT_POISON_SHOWN = 3;
constexpr int SOOTHE_PET_HEAL = 6;
constexpr int QUICK_SHOT_DAMAGE = 5;
constexpr int HEART_SHOT_DAMAGE = 3;
constexpr int HEART_SHOT_BLEED_SHOWN = 1;
constexpr int SEEK_MAX_COST = 4;
constexpr int RELOAD_SHOTS = 4;
constexpr int PINNING_SHOT_DAMAGE = 4;
constexpr int AIMED_SHOT_DAMAGE = 4;
constexpr float AIMED_SHOT_CONJURE_DELAY = 0.1F;
constexpr int THORNY_VINES_THORNS = 4;
constexpr int THORNY_VINES_ROUNDS = 6;
constexpr int TAKE_AIM_KILLS = 2;
constexpr int BLOOD_HOUND_BLEED_SHOWN = 1;

constexpr int LIQUID_ARMOR_BLOCK = 3;
constexpr int TREE_BARK_BLOCK = 10;
constexpr int BEASTSLAYER_DAMAGE = 4;
constexpr int FIREMAW_BURN_LEVEL = 2;
constexpr int FIREMAW_BURN_SHOWN = 3;
constexpr int WILDFLOWER_HEAL = 3;
constexpr int RAZORWIND_DAMAGE = 6;
constexpr int RIFLE_DAMAGE = 2;
constexpr int FLARE_GUN_DAMAGE = 3;
constexpr int BAYONET_ATTACK = 3;
constexpr int BAYONET_DISCOUNT = 3;
constexpr int MANTLE_BLOCK = 3;
constexpr int MANTLE_BASE_ATTACK = 2;
constexpr int STAG_HELM_HEAL = 4;
constexpr int TALONS_ATTACK = 2;
constexpr int TALONS_BLEED_SHOWN = 1;
constexpr int RUNE_BLADE_ATTACK = 4;
constexpr int RUNE_BLADE_LIFESTEAL = 4;
constexpr int TOOTH_ATTACK = 2;
constexpr int PRIMAL_ARMOR_BLOCK = 4;
constexpr int PRIMAL_ARMOR_SHOWN = 6;
constexpr int OL_BESSIE_DAMAGE = 5;
constexpr int GOLIATH_BASE = 2;
constexpr int GOLIATH_BOSS_BONUS = 3;
constexpr int TREANT_HP = 20;
constexpr int TREANT_ATTACK = 1;

constexpr int EXPLOSIVE_BURN_LEVEL = 3;
constexpr int EXPLOSIVE_DAMAGE = 4;
constexpr int BEAR_BLEED_LEVEL = 1;
constexpr int POISON_TRAP_LEVEL = 3;
constexpr int LIGHTNING_DAMAGE = 1;

std::shared_ptr<Effect> Multi(Effects effects)
{
    return std::make_shared<MultiEffect>(std::move(effects));
}

std::shared_ptr<Effect> WhenUsedOnTarget(std::shared_ptr<Effect> effect)
{
    return std::make_shared<WhenTileUsedToTarget>(std::make_shared<IfThisTile>(std::move(effect)));
}

std::shared_ptr<Effect> OnAcquired(std::shared_ptr<Effect> effect)
{
    return std::make_shared<TriggerThisAcquired>(std::move(effect));
}

std::shared_ptr<Effect> OnCompanions(std::shared_ptr<Effect> effect)
{
    return std::make_shared<Select>(std::make_shared<TargetTypeAllCompanions>())
        ->AndApply(std::move(effect));
}

std::shared_ptr<Effect> OnOpponent(std::shared_ptr<ApplyBuff> buff, Tile* context = nullptr)
{
    return buff->WithTarget(std::make_shared<ValueProvider::CurrentOpponent>(context));
}

std::shared_ptr<Effect> RefusedWithout(std::shared_ptr<IProvidesValue<int>> count,
                                       const std::string& refusal)
{
    return std::make_shared<CanAcquireThisTile>(
        std::make_shared<IfValueGreater>(std::move(count), 0), refusal);
}

std::shared_ptr<Effect> SlayReward()
{
    return std::make_shared<WhenSlayTargetedEnemy>(
        Multi({std::make_shared<PlaySoundOnUse>(Sounds::COIN_SPEND),
               std::make_shared<ShowSpinningSprites>(1), std::make_shared<GainGold>(1)}));
}

AbilityBuilder HunterAbility(const char* id, int cost, const char* sprite, engine::Color tint)
{
    AbilityBuilder builder(id);
    builder.Cost(cost).Sprite(sprite).Tint(tint);
    return builder;
}

ItemBuilder HunterItem(const char* id, ItemType type, int cost, int durability, const char* sprite)
{
    ItemBuilder builder(id);
    builder.Type(type).Cost(cost).Durability(durability).Sprite(sprite);
    return builder;
}

// The tiles Seek may copy: visible items and abilities on the board other than Seek itself,
// cheap enough and not traps. One filter serves the draft and the refusal.
std::shared_ptr<TileFilter> SeekFilter()
{
    return std::make_shared<CompoundFilter>(std::vector<std::shared_ptr<TileFilter>>{
        std::make_shared<NotTileId>("Seek"),
        std::make_shared<CompoundFilter>(std::vector<std::shared_ptr<TileFilter>>{
            std::make_shared<VisibleItemsAndAbilitiesFilter>(),
            std::make_shared<TileCostFilterLessThanOrEqual>(SEEK_MAX_COST),
            std::make_shared<NoTrapsFilter>()})});
}

std::shared_ptr<Tile> Distract()
{
    return HunterAbility("Distract", 1, AbilityAssetLoader::Distract, Tint::CoolGray)
        .Texts(Texts::Distract, &Texts::DistractDescription, &Texts::DistractFlavor)
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<ApplyBuff>("Marked", 0, false))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::DISTRACT))
        .AddEffect(WhenUsedOnTarget(std::make_shared<Cycle>("Distract")))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::GroundBurst))
        .AddEffect(std::make_shared<Select>(std::make_shared<EnemiesInSameRowAsTarget>(true))
                       ->AndApply(std::make_shared<RemoveAndPutBackIntoDeck>()))
        .Build();
}

std::shared_ptr<Tile> TrainPet()
{
    return HunterAbility("TrainPet", 5, AbilityAssetLoader::TrainPet, Tint::Green)
        .Instant()
        .Texts(Texts::TrainPet, &Texts::TrainPetDescription, &Texts::TrainPetFlavor,
               {TRAIN_PET_HEAL, TRAIN_PET_ATTACK})
        .AddEffect(std::make_shared<WhenTileAcquired>(
            std::make_shared<IfThisTile>(Multi(
                {std::make_shared<PlaySoundOnUse>(Sounds::INCREASE_BASE_ATK),
                 std::make_shared<HealTarget>(TRAIN_PET_HEAL,
                                              std::make_shared<FirstMinionProvider>()),
                 std::make_shared<Select>(std::make_shared<TargetTypeCompanions>())
                     ->AndApply(std::make_shared<IncreaseBaseAttackForTarget>(TRAIN_PET_ATTACK))})),
            true))
        .Build();
}

std::shared_ptr<Tile> RapidFire()
{
    return HunterAbility("RapidFire", 2, AbilityAssetLoader::RapidFire, Tint::Green)
        .Instant()
        .Texts(Texts::RapidFire, &Texts::RapidFireDescription, &Texts::RapidFireFlavor)
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(OnAcquired(Multi({std::make_shared<PlaySoundOnUse>(Sounds::GET_BOW),
                                     std::make_shared<ApplyMultiple>(
                                         std::make_shared<SpawnTileIntoBelt>("QuickShot", true),
                                         std::make_shared<ValueProvider::EmptyBeltSlotCount>())})))
        .Build();
}

std::shared_ptr<Tile> Campout()
{
    return HunterAbility("Campout", 2, AbilityAssetLoader::Campout, Tint::HolyPink)
        .Attribute(PrimaryAttributeType::Heal)
        .Instant()
        .Texts(Texts::Campout, &Texts::CampoutDescription, &Texts::CampoutFlavor)
        .AddEffect(OnAcquired(
            Multi({std::make_shared<RestoreHealthToFull>(true),
                   std::make_shared<Select>(std::make_shared<TargetTypeAllMinions>())
                       ->AndApply(std::make_shared<RestoreHealthToFull>()),
                   std::make_shared<PlaySoundOnUse>(Sounds::CAMPOUT),
                   std::make_shared<IfGreater>(
                       std::make_shared<ValidTargetCountProvider>(
                           std::make_shared<TargetTypeTraps>(true)),
                       0, std::make_shared<PlaySoundOnUse>(Sounds::TRAP_ARM_CAMPOUT)),
                   std::make_shared<Select>(std::make_shared<TargetTypeFilter>(
                                                std::make_shared<ItemTypeFilter>(ItemType::Trap)))
                       ->AndApply(std::make_shared<RestoreDurability>(nullptr, 1))})))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(CAMPOUT_SHOWN))
        .Build();
}

std::shared_ptr<Tile> VolleyTile()
{
    return HunterAbility("Volley", 1, AbilityAssetLoader::Volley, Tint::WarmGray)
        .Attribute(PrimaryAttributeType::Attack)
        .Instant()
        .Texts(Texts::Volley, &Texts::VolleyDescription, &Texts::VolleyFlavor, {VOLLEY_DAMAGE})
        .AddEffect(OnAcquired(Multi({std::make_shared<PlaySoundOnUse>(Sounds::VOLLEY),
                                     std::make_shared<Volley>(VOLLEY_DAMAGE)})))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(VOLLEY_DAMAGE))
        .Build();
}

std::shared_ptr<Tile> SuppressingFire()
{
    return HunterAbility("SuppressingFire", 1, AbilityAssetLoader::SuppressingFire, Tint::RichBlue)
        .Durability(Numbers::INFINITE)
        .Texts(Texts::SuppressingFire, &Texts::SuppressingFireDescription,
               &Texts::SuppressingFireFlavor)
        .AddEffect(std::make_shared<WhenTileUsedToTarget>(std::make_shared<IfTileMatchesFilter>(
            std::make_shared<ShotFilter>(),
            Multi({std::make_shared<IfInBelt>(
                Multi({std::make_shared<PlaySoundOnUse>(Sounds::SHOOT_BOLT),
                       OnOpponent(std::make_shared<ApplyBuff>("Stunned", 0, false))}))}))))
        .Build();
}

std::shared_ptr<Tile> ToMySide()
{
    return HunterAbility("ToMySide", 2, AbilityAssetLoader::ToMySide, Tint::BlockPurple)
        .Durability(Numbers::INFINITE)
        .Texts(Texts::ToMySide, &Texts::ToMySideDescription, &Texts::ToMySideFlavor,
               {TO_MY_SIDE_HEAL})
        .AddEffect(std::make_shared<TagTeam>())
        .AddEffect(std::make_shared<WhenMonsterDefeated>(std::make_shared<IfInBelt>(
            OnCompanions(std::make_shared<HealTarget>(TO_MY_SIDE_HEAL, nullptr)))))
        .Build();
}

std::shared_ptr<Tile> WeakSpot()
{
    return HunterAbility("WeakSpot", 1, AbilityAssetLoader::WeakSpot, Tint::ExecuteRed)
        .Texts(Texts::WeakSpot, &Texts::WeakSpotDescription, &Texts::WeakSpotFlavor)
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeFilter>(std::make_shared<MarkedNonBossMonsters>()))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::WEAKSPOT))
        .AddEffect(std::make_shared<DirectDamage>(DESTROY_DAMAGE, DamageType::None, true))
        .Build();
}

std::shared_ptr<Tile> Disengage()
{
    return HunterAbility("Disengage", 1, AbilityAssetLoader::Disengage, Tint::WarmGray)
        .Texts(Texts::Disengage, &Texts::DisengageDescription, &Texts::DisengageFlavor,
               {DISENGAGE_HEAL})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllTiles>(true))
        .AddEffect(std::make_shared<CantUseInBattle>())
        .AddEffect(std::make_shared<PushUp>())
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::DISENGAGE))
        .AddEffect(WhenUsedOnTarget(std::make_shared<HealOnUse>(DISENGAGE_HEAL)))
        .AddEffect(WhenUsedOnTarget(std::make_shared<Cycle>("Disengage")))
        .Build();
}

std::shared_ptr<Tile> MastersBond()
{
    return HunterAbility("MastersBond", 2, AbilityAssetLoader::MastersBond, Tint::WarmGray)
        .Instant()
        .Texts(Texts::MastersBond, &Texts::MastersBondDescription, &Texts::MastersBondFlavor)
        .AddEffect(std::make_shared<WhenTileAcquired>(
            std::make_shared<IfThisTile>(std::make_shared<RechargeAllAbilities>()), true))
        .AddEffect(OnAcquired(std::make_shared<Cycle>("MastersBond")))
        .Build();
}

std::shared_ptr<Tile> LionsRoar()
{
    return HunterAbility("LionsRoar", 2, AbilityAssetLoader::LionsRoar, Tint::ExecuteRed)
        .Instant()
        .Texts(Texts::LionsRoar, &Texts::LionsRoarDescription, &Texts::LionsRoarFlavor,
               {LIONS_ROAR_MAX_HP})
        .AddEffect(OnAcquired(Multi(
            {std::make_shared<PlaySoundOnUse>(Sounds::LIONSROAR),
             std::make_shared<Select>(
                 std::make_shared<TargetTypeEnemiesWithEqualOrLessHealth>(LIONS_ROAR_MAX_HP))
                 ->AndApply(Multi({std::make_shared<ShowFxOnTarget>(EffectsAssets::GroundBurst),
                                   std::make_shared<DirectDamage>(DESTROY_DAMAGE, true)}))})))
        .AddEffect(RefusedWithout(
            std::make_shared<ValidTargetCountProvider>(
                std::make_shared<TargetTypeEnemiesWithEqualOrLessHealth>(LIONS_ROAR_MAX_HP)),
            StringResource::Errors::NO_VALID_TARGETS_ABILITY))
        .Build();
}

std::shared_ptr<Tile> SerpentStrike()
{
    AbilityBuilder builder =
        HunterAbility("SerpentStrike", 1, AbilityAssetLoader::SerpentStrike, Tint::ToxicGreen);
    builder.Attribute(PrimaryAttributeType::Poison)
        .Texts(Texts::SerpentStrike, &Texts::SerpentStrikeDescription, &Texts::SerpentStrikeFlavor,
               {SERPENT_ATTACK, SERPENT_POISON_SHOWN})
        .AddEffect(std::make_shared<AddAttack>(SERPENT_ATTACK))
        .AddEffect(std::make_shared<WhenHeroAttacked>(std::make_shared<IsActiveInBelt>(
            Multi({std::make_shared<ShowFxOnTarget>(
                       EffectsAssets::POISON, std::make_shared<ValueProvider::CurrentOpponent>()),
                   std::make_shared<PlaySoundOnTarget>(Sounds::IMPACT_POISON),
                   OnOpponent(std::make_shared<ApplyBuff>("Poison", SERPENT_POISON_LEVEL, false),
                              builder.Current())}))))
        .AddEffect(std::make_shared<TagTeam>())
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(SERPENT_POISON_SHOWN))
        .AddEffect(std::make_shared<WillApplyPoisonEffect>(SERPENT_POISON_LEVEL));
    return builder.Build();
}

std::shared_ptr<Tile> SoothePet()
{
    return HunterAbility("SoothePet", 1, AbilityAssetLoader::RestorePet, Tint::HolyPink)
        .Attribute(PrimaryAttributeType::Heal)
        .Instant()
        .Texts(Texts::RestorePet, &Texts::RestorePetDescription, &Texts::RestorePetFlavor,
               {SOOTHE_PET_HEAL})
        .AddEffect(OnAcquired(
            std::make_shared<HealTarget>(SOOTHE_PET_HEAL, std::make_shared<FirstMinionProvider>())))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::SOOTHE_PET))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(SOOTHE_PET_HEAL))
        .Build();
}

// A shot is spent on use; the hunter's other tiles count and answer shots.
AbilityBuilder Shot(const char* id, const char* sprite, engine::Color tint)
{
    AbilityBuilder builder = HunterAbility(id, 1, sprite, tint);
    builder.Shot();
    return builder;
}

std::shared_ptr<Tile> QuickShot()
{
    return Shot("QuickShot", AbilityAssetLoader::QuickShot, Tint::AttackYellow)
        .Texts(Texts::QuickShot, &Texts::QuickShotDescription, &Texts::QuickShotFlavor,
               {QUICK_SHOT_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetedEffect::TargetTypeBottomRowMonsters>())
        .AddEffect(std::make_shared<DirectDamage>(QUICK_SHOT_DAMAGE, true))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_ARROW))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .Build();
}

std::shared_ptr<Tile> HeartShot()
{
    return Shot("HeartShot", AbilityAssetLoader::HeartShot, Tint::ExecuteRed)
        .Texts(Texts::HeartShot, &Texts::HeartShotDescription, &Texts::HeartShotFlavor,
               {HEART_SHOT_DAMAGE, HEART_SHOT_BLEED_SHOWN})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<DirectDamage>(HEART_SHOT_DAMAGE, true))
        .AddEffect(std::make_shared<ApplyBuff>("Bleed", 0, false))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::HEARTSHOT))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .Build();
}

std::shared_ptr<Tile> Lure()
{
    return HunterAbility("Lure", 0, AbilityAssetLoader::Lure, Tint::RichBlue)
        .Durability(Numbers::INFINITE)
        .Texts(Texts::Lure, &Texts::LureDescription, &Texts::LureFlavor)
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllTiles>())
        .AddEffect(std::make_shared<ShuffleTargetIntoDeck>())
        .AddEffect(std::make_shared<QueueTimeline>(
            std::make_shared<ReplaceTileWith>(std::make_shared<DrawMonsterFromDeckProvider>())))
        .AddEffect(std::make_shared<TriggerOnTargeted>(std::make_shared<UnchargeThis>()))
        .AddEffect(std::make_shared<KillMonstersToRecharge>(1))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::CREATE_ABILITY_MAGICALLY))
        .AddEffect(std::make_shared<CantUseInBattle>())
        .Build();
}

std::shared_ptr<Tile> Seek()
{
    return HunterAbility("Seek", 1, AbilityAssetLoader::Seek, Tint::Brown)
        .Instant()
        .Texts(Texts::Seek, &Texts::SeekDescription, &Texts::SeekFlavor, {SEEK_MAX_COST})
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::MAGIC_TOME))
        .AddEffect(OnAcquired(std::make_shared<DraftCard>(SeekFilter(), -1)))
        .AddEffect(RefusedWithout(std::make_shared<TilesMatchingFilterCountProvider>(SeekFilter()),
                                  StringResource::Errors::NO_VALID_TARGETS_ABILITY))
        .Build();
}

std::shared_ptr<Tile> ReloadTile()
{
    return HunterAbility("Reload", 2, AbilityAssetLoader::Reload, Tint::RichBlue)
        .Instant()
        .Texts(Texts::Reload, nullptr, &Texts::ReloadFlavor)
        .AddEffect(OnAcquired(std::make_shared<Reload>(RELOAD_SHOTS)))
        .AddEffect(OnAcquired(std::make_shared<PlaySoundOnUse>(Sounds::RELOAD)))
        .AddEffect(std::make_shared<CanAcquireThisTile>(
            std::make_shared<ValueProvider::Greater>(std::make_shared<AcquiredShotCountProvider>())
                ->Than(0),
            StringResource::Errors::ReloadMustAcquireShot))
        .AddEffect(std::make_shared<DynamicDescription>(
            Texts::ReloadDescription,
            std::vector<DynamicDescription::Arg>{RELOAD_SHOTS,
                                                 std::make_shared<AcquiredShotCountProvider>()}))
        .Build();
}

std::shared_ptr<Tile> PinningShot()
{
    return Shot("PinningShot", AbilityAssetLoader::PinningShot, Tint::AttackYellow)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::PinningShot, &Texts::PinningShotDescription, &Texts::PinningShotFlavor,
               {PINNING_SHOT_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<DirectDamage>(PINNING_SHOT_DAMAGE, DamageType::Physical, true))
        .AddEffect(std::make_shared<PutTileOnTopOfDeck>())
        .AddEffect(std::make_shared<IfTargetNotDead>(
            std::make_shared<PlaySoundOnUse>(Sounds::PUSH_TILE_OFF_BOARD)))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_ARROW))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .Build();
}

std::shared_ptr<Tile> AimedShot()
{
    return Shot("AimedShot", AbilityAssetLoader::AimedShot, Tint::AttackYellow)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::AimedShot, &Texts::AimedShotDescription, &Texts::AimedShotFlavor,
               {AIMED_SHOT_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<DirectDamage>(AIMED_SHOT_DAMAGE, DamageType::Physical, true))
        .AddEffect(std::make_shared<WhenSlayTargetedEnemy>(
            std::make_shared<IfTargetIsTopRow>(std::make_shared<ConjureTileIntoDeck>(
                "AimedShot", nullptr, 1, AIMED_SHOT_CONJURE_DELAY, true, false))))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_ARROW))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .Build();
}

std::shared_ptr<Tile> ThornyVines()
{
    return HunterAbility("ThornyVines", 3, AbilityAssetLoader::ThornyVines, Tint::Brown)
        .Durability(Numbers::INFINITE)
        .Texts(Texts::ThornyVines, &Texts::ThornyVinesDescription, &Texts::ThornyVinesFlavor,
               {THORNY_VINES_THORNS, THORNY_VINES_ROUNDS})
        .AddEffect(std::make_shared<Thorns>(THORNY_VINES_THORNS))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(THORNY_VINES_ROUNDS))
        .Build();
}

std::shared_ptr<Tile> TakeAim()
{
    return HunterAbility("TakeAim", 0, AbilityAssetLoader::TakeAim, Tint::Green)
        .Durability(Numbers::INFINITE)
        .Texts(Texts::TakeAim, &Texts::TakeAimDescription, &Texts::TakeAimFlavor, {TAKE_AIM_KILLS})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeUnmarkedEnemy>())
        .AddEffect(std::make_shared<ApplyBuff>("Marked", 0, false))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::MARK))
        .AddEffect(std::make_shared<KillMonstersToRecharge>(TAKE_AIM_KILLS))
        .Build();
}

std::shared_ptr<Tile> BloodHound()
{
    return HunterAbility("BloodHound", 1, AbilityAssetLoader::BloodHound, Tint::ExecuteRed)
        .Attribute(PrimaryAttributeType::Bleed)
        .Instant()
        .Texts(Texts::BloodHound, &Texts::BloodHoundDescription, &Texts::BloodHoundFlavor,
               {BLOOD_HOUND_BLEED_SHOWN})
        .AddEffect(OnAcquired(
            Multi({std::make_shared<PlaySoundOnUse>(Sounds::BLOODHOUND),
                   std::make_shared<Select>(std::make_shared<EnemiesInSameRowAndColumn>(true))
                       ->AndApply(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB)),
                   std::make_shared<Select>(std::make_shared<EnemiesInSameRowAndColumn>(true))
                       ->AndApply(std::make_shared<ApplyBuff>("Bleed", 0, false))})))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(BLOOD_HOUND_BLEED_SHOWN))
        .Build();
}

std::shared_ptr<Tile> Quiver()
{
    return HunterItem("Quiver", ItemType::Other, 4, 3, ItemAssetLoader::Quiver)
        .Texts(Texts::Quiver, &Texts::QuiverDescription, &Texts::QuiverFlavor)
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<DraftCard>(
            std::vector<std::string>{"QuickShot", "AimedShot", "HeartShot"}))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::GET_BOW))
        .Build();
}

// Unmarked enemies of the top row: what the binoculars mark, and what they need to be used.
std::shared_ptr<Effect> UnmarkedTopRow()
{
    return std::make_shared<TargetTypeFilter>(
        std::make_shared<CompoundFilter>(std::vector<std::shared_ptr<TileFilter>>{
            std::make_shared<TopRowEnemyFilter>(),
            std::make_shared<EnemiesWithBuffFilter>("Marked", true)}));
}

std::shared_ptr<Tile> Binoculars()
{
    return HunterItem("Binoculars", ItemType::Other, 1, 3, ItemAssetLoader::Binoculars)
        .Texts(Texts::Binoculars, &Texts::BinocularsDescription, &Texts::BinocularsFlavor)
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::MARK))
        .AddEffect(std::make_shared<Select>(UnmarkedTopRow())
                       ->AndApply(std::make_shared<ApplyBuff>("Marked", 0, false)))
        .AddEffect(std::make_shared<ApplyBuff>("Marked", 0, false))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::MARK))
        .AddEffect(std::make_shared<WhenTileAddedToDungeon>(std::make_shared<SyncTileView>()))
        .AddEffect(std::make_shared<CanThisTileActivateEffect>(
            std::make_shared<IfValueGreater>(
                std::make_shared<ValidTargetCountProvider>(UnmarkedTopRow()), 0),
            StringResource::Errors::NO_VALID_TARGETS_ITEM))
        .Build();
}

std::shared_ptr<Tile> LiquidArmor()
{
    return HunterItem("LiquidArmor", ItemType::Potion, 1, 2, ItemAssetLoader::LiquidArmor)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::LiquidArmor, &Texts::LiquidArmorDescription, &Texts::LiquidArmorFlavor,
               {LIQUID_ARMOR_BLOCK})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_POTION))
        .AddEffect(std::make_shared<ActivateInBattleOnly>())
        .AddEffect(std::make_shared<ApplyBuff>("TempBlockBuff", LIQUID_ARMOR_BLOCK, true))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(LIQUID_ARMOR_BLOCK))
        .Build();
}

std::shared_ptr<Tile> PotionOfRegeneration()
{
    return HunterItem("PotionOfRegeneration", ItemType::Potion, 3, 2,
                      ItemAssetLoader::PotionOfRegeneration)
        .Texts(Texts::PotionOfRegeneration, &Texts::PotionOfRegenerationDescription,
               &Texts::PotionOfRegenerationFlavor)
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_POTION))
        .AddEffect(std::make_shared<ApplyBuff>("Regenerate", 0, true))
        .Build();
}

std::shared_ptr<Tile> TreeBarkArmor()
{
    return HunterItem("TreeBarkArmor", ItemType::Armor, 3, 3, ItemAssetLoader::TreeBarkArmor)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::TreeBarkArmor, &Texts::TreeBarkArmorDescription, &Texts::TreeBarkArmorFlavor)
        .AddEffect(std::make_shared<AddBlock>(TREE_BARK_BLOCK))
        .AddEffect(std::make_shared<CantParry>())
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(TREE_BARK_BLOCK))
        .Build();
}

std::shared_ptr<Tile> HawkeyeVisor()
{
    return HunterItem("HawkeyeVisor", ItemType::Other, 2, 3, ItemAssetLoader::HawkeyeVisor)
        .Texts(Texts::HawkeyeVisor, &Texts::HawkeyeVisorDescription, &Texts::HawkeyeVisorFlavor)
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeUnmarkedEnemy>())
        .AddEffect(std::make_shared<CantUseInBattle>())
        .AddEffect(std::make_shared<ApplyBuff>("Marked", 0, false))
        .AddEffect(std::make_shared<TriggerOnTargeted>(
            std::make_shared<Select>(std::make_shared<TilesInSameRowAsTarget>())
                ->AndApply(
                    std::make_shared<AddEffectToTarget>(std::make_shared<CostReduction>(1)))))
        .AddEffect(std::make_shared<IfGreater>(
            std::make_shared<ValidTargetCountProvider>(
                std::make_shared<TilesInSameRowAsTarget>(std::make_shared<ItemOrAbilityFilter>())),
            0, std::make_shared<PlaySoundOnUse>(Sounds::BUFF_COST_REDUCED)))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::HAWKEYE_VISOR))
        .Build();
}

std::shared_ptr<Tile> Beastslayer()
{
    return HunterItem("Beastslayer", ItemType::Ranged, 6, 3, ItemAssetLoader::BeastSlayerCrossbow)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Beastslayer, &Texts::BeastslayerDescription, &Texts::BeastslayerFlavor,
               {BEASTSLAYER_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_BOLT))
        .AddEffect(std::make_shared<IfTargetIsMarked>(
            std::make_shared<Select>(std::make_shared<EnemiesInSameColumnAsTarget>(true))
                ->AndApply(std::make_shared<DirectDamage>(BEASTSLAYER_DAMAGE, DamageType::Physical,
                                                          true))))
        .AddEffect(std::make_shared<IfTargetIsMarked>(
            std::make_shared<Select>(std::make_shared<EnemiesInSameColumnAsTarget>(true))
                ->AndApply(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<DirectDamage>(BEASTSLAYER_DAMAGE, DamageType::Physical, true))
        .Build();
}

std::shared_ptr<Tile> Firemaw()
{
    return HunterItem("Firemaw", ItemType::Ranged, 3, 3, ItemAssetLoader::Firemaw)
        .Attribute(PrimaryAttributeType::Burn)
        .Texts(Texts::Firemaw, &Texts::FiremawDescription, &Texts::FiremawFlavor,
               {FIREMAW_BURN_SHOWN})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::COMBAT_SPELL_FIRE))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::FIREBALL))
        .AddEffect(std::make_shared<ApplyBuff>("Burn", FIREMAW_BURN_LEVEL, false))
        .AddEffect(std::make_shared<PushUp>())
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(FIREMAW_BURN_SHOWN))
        .Build();
}

std::shared_ptr<Tile> WildflowerCrown()
{
    return HunterItem("WildflowerCrown", ItemType::Other, 6, 3, ItemAssetLoader::WildflowerCrown)
        .Attribute(PrimaryAttributeType::Heal)
        .Texts(Texts::WildflowerCrown, &Texts::WildflowerCrownDescription,
               &Texts::WildflowerCrownFlavor, {WILDFLOWER_HEAL})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(Multi({std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF),
                          std::make_shared<Heal>(WILDFLOWER_HEAL),
                          std::make_shared<HealTarget>(WILDFLOWER_HEAL,
                                                       std::make_shared<FirstMinionProvider>())}))
        .AddEffect(
            std::make_shared<WhenDepleted>(std::make_shared<IfThisTile>(std::make_shared<Flex>())))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(WILDFLOWER_HEAL))
        .Build();
}

std::shared_ptr<Tile> Razorwind()
{
    return HunterItem("Razorwind", ItemType::Ranged, 5, 3, ItemAssetLoader::Razorwind)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Razorwind, &Texts::RazorwindDescription, &Texts::RazorwindFlavor,
               {RAZORWIND_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<DirectDamage>(RAZORWIND_DAMAGE, DamageType::Physical, true))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_ARROW))
        .AddEffect(std::make_shared<WhenSlayTargetedEnemy>(Multi(
            {std::make_shared<PlaySoundOnUse>(Sounds::BUFF_RECHARGE),
             std::make_shared<RechargeAllAbilities>(std::make_shared<CompanionBeltProvider>())})))
        .Build();
}

std::shared_ptr<Minion> Treant()
{
    auto treant = std::make_shared<Minion>();
    treant->Id = "MinionTreant";
    treant->Hp = std::make_unique<Stat>(TREANT_HP);
    treant->Attack = TREANT_ATTACK;
    treant->Name = Texts::MinionTreant;
    treant->Description =
        StringResource::Format(Texts::MinionTreantDescription, TREANT_ATTACK, TREANT_HP);
    treant->CustomEquipSound = Sounds::EQUIP_TREANT;
    treant->SkeletalAsset = SkeletalMonsterAssets::MinionTreant;
    treant->AttackSfx = Sounds::TREANT_SFX_ATK_BASIC;
    treant->AttackVo = Sounds::TREANT_VO_ATK;
    treant->HurtVo = Sounds::TREANT_VO_HURT;
    treant->DeathVo = Sounds::TREANT_VO_DEATH;
    treant->AttackTypeForSfx = AttackType::Blunt;
    treant->BodyTypeForSfx = BodyType::Slime;
    treant->AddEffect(std::make_shared<BaseMinion>());
    return treant;
}

std::shared_ptr<Tile> MinionTreant()
{
    return Treant();
}

// The charm's text reads the treant's numbers from a treant, so it follows the minion's row.
std::shared_ptr<Tile> ForestCharm()
{
    const std::shared_ptr<Minion> treant = Treant();
    return HunterItem("ForestCharm", ItemType::Other, 4, 1, ItemAssetLoader::ForestCharm)
        .Instant()
        .Texts(Texts::ForestCharm, &Texts::ForestCharmDescription, &Texts::ForestCharmFlavor,
               {treant->Attack, treant->Hp->Max()})
        .AddEffect(OnAcquired(std::make_shared<ApplySummonMinion>("MinionTreant")))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::SUMMON_MINION_TREANT))
        .Build();
}

std::shared_ptr<Tile> HuntersRifle()
{
    return HunterItem("HuntersRifle", ItemType::Ranged, 2, 2, ItemAssetLoader::HuntersRifle)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::HuntersRifle, &Texts::HuntersRifleDescription, &Texts::HuntersRifleFlavor,
               {RIFLE_DAMAGE})
        .AddEffect(std::make_shared<DirectDamage>(RIFLE_DAMAGE, DamageType::Physical, true))
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_GUN))
        .AddEffect(SlayReward())
        .Build();
}

std::shared_ptr<Tile> FlareGun()
{
    return HunterItem("FlareGun", ItemType::Ranged, 3, 3, ItemAssetLoader::FlareGun)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::FlareGun, &Texts::FlareGunDescription, &Texts::FlareGunFlavor,
               {FLARE_GUN_DAMAGE})
        .AddEffect(std::make_shared<DirectDamage>(FLARE_GUN_DAMAGE, DamageType::Physical, true))
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::FLAREGUN))
        .AddEffect(std::make_shared<Select>(std::make_shared<EnemiesInSameRowAsTarget>())
                       ->AndApply(std::make_shared<ApplyBuff>("Marked", 0, false)))
        .Build();
}

std::shared_ptr<Tile> JackalMask()
{
    return HunterItem("JackalMask", ItemType::Armor, 2, 3, ItemAssetLoader::JackalMask)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::JackalMask, &Texts::JackalMaskDescription, &Texts::JackalMaskFlavor)
        .AddEffect(std::make_shared<AddBlock>(2))
        .AddEffect(std::make_shared<TriggerDefeatEnemy>(
            std::make_shared<IfInBelt>(
                std::make_shared<IfActiveUnitIsMinion>(std::make_shared<ApplyStealthToHero>())),
            true))
        .Build();
}

std::shared_ptr<Tile> CatMask()
{
    return HunterItem("CatMask", ItemType::Armor, 3, 3, ItemAssetLoader::CatMask)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::CatMask, &Texts::CatMaskDescription, &Texts::CatMaskFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<Quick>())
        .Build();
}

std::shared_ptr<Tile> Bayonet()
{
    return HunterItem("Bayonet", ItemType::Attack, 4, 3, ItemAssetLoader::Bayonet)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::Bayonet, &Texts::BayonetDescription, &Texts::BayonetFlavor,
               {BAYONET_DISCOUNT})
        .AddEffect(std::make_shared<AddAttack>(BAYONET_ATTACK))
        .AddEffect(std::make_shared<Piercing>())
        .AddEffect(std::make_shared<CostReduction>(std::make_shared<ConditionalConstant>(
            0, BAYONET_DISCOUNT, std::make_shared<IfOverwhelmed>())))
        .Build();
}

// The mantle's flavour is the Beastslayer's: its own flavour text is empty.
std::shared_ptr<Tile> BeastlyMantle()
{
    return HunterItem("BeastlyMantle", ItemType::Armor, 4, 3, ItemAssetLoader::BeastlyMantle)
        .Attribute(PrimaryAttributeType::Armor)
        .NotInEncyclopedia()
        .Texts(Texts::BeastHideMantle, &Texts::BeastHideMantleDescription,
               &Texts::BeastslayerFlavor, {MANTLE_BASE_ATTACK})
        .AddEffect(std::make_shared<AddBlock>(MANTLE_BLOCK))
        .AddEffect(std::make_shared<BlockItemActivation>(
            std::vector<ItemType>{ItemType::Attack, ItemType::Ranged}))
        .AddEffect(std::make_shared<IfInBelt>(
            std::make_shared<PassiveBaseAttackIncrease>(MANTLE_BASE_ATTACK)))
        .Build();
}

std::shared_ptr<Tile> TrappersCap()
{
    return HunterItem("TrappersCap", ItemType::Armor, 2, 2, ItemAssetLoader::TrappersCap)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::TrappersCap, &Texts::TrappersCapDescription, &Texts::TrappersCapFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<WhenAcquiredReplaceWithNew>(std::make_shared<RandomTrap>()))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::TRANSFORM))
        .Build();
}

std::shared_ptr<Tile> StagHelm()
{
    return HunterItem("StagHelm", ItemType::Armor, 3, 3, ItemAssetLoader::StagHelm)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::StagHelm, &Texts::StagHelmDescription, &Texts::StagHelmFlavor,
               {STAG_HELM_HEAL})
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(
            OnAcquired(Multi({OnCompanions(std::make_shared<HealTarget>(STAG_HELM_HEAL, nullptr)),
                              std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_HEAL)})))
        .AddEffect(std::make_shared<WhenDepleted>(std::make_shared<IfThisTile>(
            Multi({OnCompanions(std::make_shared<HealTarget>(STAG_HELM_HEAL, nullptr))}))))
        .Build();
}

std::shared_ptr<Tile> WildcatTalons()
{
    return HunterItem("WildcatTalons", ItemType::Attack, 4, 3, ItemAssetLoader::WildcatTalons)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::WildcatTalons, &Texts::WildcatTalonsDescription, &Texts::WildcatTalonsFlavor,
               {TALONS_BLEED_SHOWN})
        .AddEffect(std::make_shared<AddAttack>(TALONS_ATTACK))
        .AddEffect(OnAcquired(std::make_shared<IfTileIsNotSpawned>(
            std::make_shared<CloneTarget>(std::make_shared<SpawnTileIntoBelt>("", false), false))))
        .AddEffect(std::make_shared<AfterAttacking>(std::make_shared<ConditionTileActiveInBelt>(
            std::make_shared<PlaySoundOnUse>(Sounds::IMPACT_BLEED))))
        .AddEffect(std::make_shared<AfterAttacking>(
            OnOpponent(std::make_shared<ApplyBuff>("Bleed", 0, false))))
        .Build();
}

std::shared_ptr<Tile> RuneBlade()
{
    return HunterItem("RuneBlade", ItemType::Attack, 3, 3, ItemAssetLoader::RuneBlade)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::RuneBlade, &Texts::RuneBladeDescription, &Texts::RuneBladeFlavor,
               {RUNE_BLADE_LIFESTEAL})
        .AddEffect(std::make_shared<AddAttack>(RUNE_BLADE_ATTACK))
        .AddEffect(std::make_shared<Lifesteal>(std::make_shared<ConditionalConstant>(
            0, RUNE_BLADE_LIFESTEAL, std::make_shared<OpponentHasBuffTypeProvider>("Bleed"))))
        .Build();
}

std::shared_ptr<Tile> ToothOfTheForest()
{
    return HunterItem("ToothOfTheForest", ItemType::Attack, 2, 3, ItemAssetLoader::ToothOfTheForest)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::ToothOfTheForest, &Texts::ToothOfTheForestDescription,
               &Texts::ToothOfTheForestFlavor)
        .AddEffect(std::make_shared<AddAttack>(TOOTH_ATTACK))
        .AddEffect(std::make_shared<Quick>())
        .AddEffect(std::make_shared<TagTeam>())
        .AddEffect(OnAcquired(std::make_shared<ApplyStealthToHero>()))
        .Build();
}

// Parrying with the armour refreshes the companion's own belt, found afresh at each parry.
std::shared_ptr<Tile> PrimalArmor()
{
    return HunterItem("PrimalArmor", ItemType::Armor, 3, 2, ItemAssetLoader::PrimalArmor)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::PrimalArmor, &Texts::PrimalArmorDescription, &Texts::PrimalArmorFlavor,
               {PRIMAL_ARMOR_SHOWN})
        .AddEffect(std::make_shared<AddBlock>(PRIMAL_ARMOR_BLOCK))
        .AddEffect(std::make_shared<WhenParry>(
            std::make_shared<IfInBelt>(std::make_shared<WaitForBelt>(
                std::make_shared<RechargeAllAbilities>(std::make_shared<CompanionBeltProvider>()))),
            true))
        .Build();
}

std::shared_ptr<Tile> RejuvenatingTunic()
{
    return HunterItem("RejuvenatingTunic", ItemType::Armor, 3, 2,
                      ItemAssetLoader::RejuvenatingTunic)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(Texts::RejuvenatingTunic, &Texts::RejuvenatingTunicDescription,
               &Texts::RejuvenatingTunicFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<WhenDepleted>(
            std::make_shared<IfThisTile>(std::make_shared<ApplyBuff>("Regenerate", 0, true))))
        .Build();
}

std::shared_ptr<Tile> OlBessie()
{
    return HunterItem("OlBessie", ItemType::Ranged, 3, 2, ItemAssetLoader::OlBessie)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::OlBessie, &Texts::OlBessieDescription, &Texts::OlBessieFlavor,
               {OL_BESSIE_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<DirectDamage>(OL_BESSIE_DAMAGE, true))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::OLBESSIE))
        .AddEffect(std::make_shared<PushUp>())
        .Build();
}

std::shared_ptr<Tile> GoliathSlayerTile()
{
    return HunterItem("GoliathSlayer", ItemType::Ranged, 2, 3, ItemAssetLoader::GoliathSlayer)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::GoliathSlayer, &Texts::GoliathSlayerDescription, &Texts::GoliathSlayerFlavor,
               {GOLIATH_BASE, GOLIATH_BASE + GOLIATH_BOSS_BONUS})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHOOT_BOLT))
        .AddEffect(std::make_shared<GoliathSlayer>(GOLIATH_BASE, GOLIATH_BOSS_BONUS))
        .Build();
}

// A trap lies unarmed where it is dealt and is armed, not carried, when paid for; only the trap
// that fired answers its trigger, its effects in order ending with its sound.
ItemBuilder TrapItem(const char* id, int cost, const char* sprite)
{
    ItemBuilder builder(id);
    builder.Type(ItemType::Trap).Cost(cost).Durability(1).Sprite(sprite).Instant().Trap();
    builder.AddEffect(std::make_shared<Trap>());
    return builder;
}

std::shared_ptr<Effect> WhenThisTrapFires(std::shared_ptr<Effect> effect)
{
    return std::make_shared<WhenTrapTriggered>(std::make_shared<IfThisTile>(std::move(effect)));
}

std::shared_ptr<Effect> OnTrapRow(std::shared_ptr<Effect> effect)
{
    return WhenThisTrapFires(std::make_shared<Select>(std::make_shared<EnemiesInSameRowAsTarget>())
                                 ->AndApply(std::move(effect)));
}

std::shared_ptr<Tile> ExplosiveTrap()
{
    return TrapItem("ExplosiveTrap", 2, ItemAssetLoader::ExplosiveTrap)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::ExplosiveTrap, &Texts::ExplosiveTrapDescription, &Texts::ExplosiveTrapFlavor,
               {2, EXPLOSIVE_DAMAGE, EXPLOSIVE_BURN_LEVEL + 1})
        .AddEffect(OnTrapRow(std::make_shared<ApplyBuff>("Burn", EXPLOSIVE_BURN_LEVEL, false)))
        .AddEffect(OnTrapRow(std::make_shared<ShowFxOnTarget>(EffectsAssets::FIREBALL)))
        .AddEffect(
            OnTrapRow(std::make_shared<DirectDamage>(EXPLOSIVE_DAMAGE, DamageType::Fire, true)))
        .AddEffect(
            WhenThisTrapFires(std::make_shared<PlaySoundOnUse>(Sounds::TRAP_IMPACT_EXPLOSIVE)))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(EXPLOSIVE_DAMAGE))
        .Build();
}

std::shared_ptr<Tile> BearTrap()
{
    return TrapItem("BearTrap", 2, ItemAssetLoader::BearTrap)
        .Attribute(PrimaryAttributeType::Bleed)
        .Texts(Texts::BearTrap, &Texts::BearTrapDescription, &Texts::BearTrapFlavor,
               {2, BEAR_BLEED_LEVEL + 1})
        .AddEffect(OnTrapRow(std::make_shared<ApplyBuff>("Bleed", BEAR_BLEED_LEVEL, false)))
        .AddEffect(OnTrapRow(std::make_shared<ShowFxOnTarget>(EffectsAssets::STAB)))
        .AddEffect(
            WhenThisTrapFires(std::make_shared<PlaySoundOnUse>(Sounds::TRAP_IMPACT_BEARTRAP)))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(BEAR_BLEED_LEVEL + 1))
        .Build();
}

std::shared_ptr<Tile> PoisonTrap()
{
    return TrapItem("PoisonTrap", 2, ItemAssetLoader::PoisonTrap)
        .Attribute(PrimaryAttributeType::Poison)
        .Texts(Texts::PoisonTrap, &Texts::PoisonTrapDescription, &Texts::PoisonTrapFlavor,
               {2, POISON_TRAP_LEVEL + 1})
        .AddEffect(OnTrapRow(std::make_shared<ApplyBuff>("Poison", POISON_TRAP_LEVEL, false)))
        .AddEffect(OnTrapRow(std::make_shared<ShowFxOnTarget>(EffectsAssets::POISON)))
        .AddEffect(
            WhenThisTrapFires(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_POTION_POISON)))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(POISON_TRAP_LEVEL + 1))
        .Build();
}

std::shared_ptr<Tile> FrostTrap()
{
    return TrapItem("FrostTrap", 1, ItemAssetLoader::FrostTrap)
        .Texts(Texts::FrostTrap, &Texts::FrostTrapDescription, &Texts::FrostTrapFlavor, {1})
        .AddEffect(OnTrapRow(std::make_shared<ApplyBuff>("Frozen", 0, false)))
        .AddEffect(OnTrapRow(std::make_shared<ShowFxOnTarget>(EffectsAssets::ICE)))
        .AddEffect(WhenThisTrapFires(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_ICE)))
        .Build();
}

std::shared_ptr<Effect> OnVisibleEnemies(std::shared_ptr<Effect> effect)
{
    return WhenThisTrapFires(std::make_shared<Select>(std::make_shared<TargetTypeVisibleMonsters>())
                                 ->AndApply(std::move(effect)));
}

std::shared_ptr<Tile> LightningTrap()
{
    return TrapItem("LightningTrap", 1, ItemAssetLoader::LightningTrap)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(Texts::LightningTrap, &Texts::LightningTrapDescription, &Texts::LightningTrapFlavor,
               {1, LIGHTNING_DAMAGE})
        .AddEffect(OnVisibleEnemies(
            std::make_shared<DirectDamage>(LIGHTNING_DAMAGE, DamageType::Electric, true)))
        .AddEffect(OnVisibleEnemies(std::make_shared<ShowFxOnTarget>(EffectsAssets::LIGHTNING)))
        .AddEffect(
            WhenThisTrapFires(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_ELECTRICITY)))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(LIGHTNING_DAMAGE))
        .Build();
}

constexpr std::array HUNTER_TILES{
    TileBuilderEntry{"Distract", &Distract},
    TileBuilderEntry{"TrainPet", &TrainPet},
    TileBuilderEntry{"RapidFire", &RapidFire},
    TileBuilderEntry{"Campout", &Campout},
    TileBuilderEntry{"Volley", &VolleyTile},
    TileBuilderEntry{"SuppressingFire", &SuppressingFire},
    TileBuilderEntry{"ToMySide", &ToMySide},
    TileBuilderEntry{"WeakSpot", &WeakSpot},
    TileBuilderEntry{"Disengage", &Disengage},
    TileBuilderEntry{"MastersBond", &MastersBond},
    TileBuilderEntry{"LionsRoar", &LionsRoar},
    TileBuilderEntry{"SerpentStrike", &SerpentStrike},
    TileBuilderEntry{"SoothePet", &SoothePet},
    TileBuilderEntry{"QuickShot", &QuickShot},
    TileBuilderEntry{"HeartShot", &HeartShot},
    TileBuilderEntry{"Lure", &Lure},
    TileBuilderEntry{"Seek", &Seek},
    TileBuilderEntry{"Reload", &ReloadTile},
    TileBuilderEntry{"PinningShot", &PinningShot},
    TileBuilderEntry{"AimedShot", &AimedShot},
    TileBuilderEntry{"ThornyVines", &ThornyVines},
    TileBuilderEntry{"Quiver", &Quiver},
    TileBuilderEntry{"Binoculars", &Binoculars},
    TileBuilderEntry{"LiquidArmor", &LiquidArmor},
    TileBuilderEntry{"PotionOfRegeneration", &PotionOfRegeneration},
    TileBuilderEntry{"TreeBarkArmor", &TreeBarkArmor},
    TileBuilderEntry{"HawkeyeVisor", &HawkeyeVisor},
    TileBuilderEntry{"Beastslayer", &Beastslayer},
    TileBuilderEntry{"Firemaw", &Firemaw},
    TileBuilderEntry{"WildflowerCrown", &WildflowerCrown},
    TileBuilderEntry{"Razorwind", &Razorwind},
    TileBuilderEntry{"ForestCharm", &ForestCharm},
    TileBuilderEntry{"HuntersRifle", &HuntersRifle},
    TileBuilderEntry{"FlareGun", &FlareGun},
    TileBuilderEntry{"JackalMask", &JackalMask},
    TileBuilderEntry{"CatMask", &CatMask},
    TileBuilderEntry{"Bayonet", &Bayonet},
    TileBuilderEntry{"BeastlyMantle", &BeastlyMantle},
    TileBuilderEntry{"TrappersCap", &TrappersCap},
    TileBuilderEntry{"StagHelm", &StagHelm},
    TileBuilderEntry{"WildcatTalons", &WildcatTalons},
    TileBuilderEntry{"RuneBlade", &RuneBlade},
    TileBuilderEntry{"ToothOfTheForest", &ToothOfTheForest},
    TileBuilderEntry{"ExplosiveTrap", &ExplosiveTrap},
    TileBuilderEntry{"BearTrap", &BearTrap},
    TileBuilderEntry{"PoisonTrap", &PoisonTrap},
    TileBuilderEntry{"FrostTrap", &FrostTrap},
    TileBuilderEntry{"LightningTrap", &LightningTrap},
    TileBuilderEntry{"PrimalArmor", &PrimalArmor},
    TileBuilderEntry{"RejuvenatingTunic", &RejuvenatingTunic},
    TileBuilderEntry{"OlBessie", &OlBessie},
    TileBuilderEntry{"GoliathSlayer", &GoliathSlayerTile},
    TileBuilderEntry{"TakeAim", &TakeAim},
    TileBuilderEntry{"BloodHound", &BloodHound},
    TileBuilderEntry{"MinionTreant", &MinionTreant},
};

} // namespace

std::span<const TileBuilderEntry> HunterTileTable()
{
    return HUNTER_TILES;
}

} // namespace game
