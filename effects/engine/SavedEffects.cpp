// The closed list of effect classes a save may hold. Every effect class has its entry here,
// tagged with its name; a new effect class adds one line.

#include "audio/DuckAmbiences.h"
#include "audio/FireAmbience.h"
#include "audio/StopBossMusicOnDeath.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/abilities/modifiers/AcquireTile.h"
#include "effects/abilities/modifiers/AddGems.h"
#include "effects/abilities/modifiers/BossRushDeckSize.h"
#include "effects/abilities/modifiers/CarryGoldBetweenRounds.h"
#include "effects/abilities/modifiers/EvenTheOdds.h"
#include "effects/abilities/modifiers/FilterRandomGeneratedTiles.h"
#include "effects/abilities/modifiers/HideTileSprite.h"
#include "effects/abilities/modifiers/IncreaseStartingMaxDeckSize.h"
#include "effects/abilities/modifiers/ModifyGoldFromDefeatingEnemies.h"
#include "effects/abilities/modifiers/OverrideHero.h"
#include "effects/abilities/modifiers/ReduceBossHp.h"
#include "effects/abilities/modifiers/ReduceEnemyNumberInDeck.h"
#include "effects/abilities/modifiers/SetStartingDeck.h"
#include "effects/abilities/prestige/AddCursesAtDungeonStart.h"
#include "effects/abilities/prestige/BossMaxHpBooster.h"
#include "effects/abilities/prestige/DecreaseMaxHealth.h"
#include "effects/abilities/prestige/MaxDeckSize.h"
#include "effects/abilities/prestige/ModifyHealthFromDiscarding.h"
#include "effects/abilities/prestige/ModifyShopCost.h"
#include "effects/abilities/prestige/MonsterMaxHpBooster.h"
#include "effects/abilities/prestige/StartDungeonDamaged.h"
#include "effects/items/ActivateInBattleOnly.h"
#include "effects/items/AddAttack.h"
#include "effects/items/AddAttackToTarget.h"
#include "effects/items/AddAttackToThisTile.h"
#include "effects/items/AddBlock.h"
#include "effects/items/AddDamageToAttack.h"
#include "effects/items/AddEffectToTarget.h"
#include "effects/items/AddPassiveDamage.h"
#include "effects/items/AddThorns.h"
#include "effects/items/ApplyBlockToThisTile.h"
#include "effects/items/ApplyBuff.h"
#include "effects/items/ApplyOncePerBattle.h"
#include "effects/items/ApplyStealthToHero.h"
#include "effects/items/ApplyToIncreaseTileDamage.h"
#include "effects/items/BaseAdjustPoison.h"
#include "effects/items/BaseAttackModifier.h"
#include "effects/items/BattleRoundsToRecharge.h"
#include "effects/items/BlockItemActivation.h"
#include "effects/items/CanAcquireThisTile.h"
#include "effects/items/CanActivateIf.h"
#include "effects/items/CanEquip.h"
#include "effects/items/CanThisTileActivateEffect.h"
#include "effects/items/ConfirmationButtonCommon.h"
#include "effects/items/CantEquipOtherItemsOfType.h"
#include "effects/items/CantParry.h"
#include "effects/items/CantUseInBattle.h"
#include "effects/items/CostReduction.h"
#include "effects/items/DefeatEnemiesToRecharge.h"
#include "effects/items/DeselectThis.h"
#include "effects/items/DoubleCorruptionOnTarget.h"
#include "effects/items/Flex.h"
#include "effects/items/FrozenEffect.h"
#include "effects/items/GainBuffAtStartOfBattle.h"
#include "effects/items/GainBuffOnAcquire.h"
#include "effects/items/GainCoinsOnUse.h"
#include "effects/items/GainCoinsWhenAcquired.h"
#include "effects/items/GainGemsOnAcquire.h"
#include "effects/items/GainGold.h"
#include "effects/items/Heal.h"
#include "effects/items/HideView.h"
#include "effects/items/IncreaseBaseAttackForTarget.h"
#include "effects/items/KillMonstersToRecharge.h"
#include "effects/items/MeltTile.h"
#include "effects/items/MinionAttackModifier.h"
#include "effects/items/ModifyCost.h"
#include "effects/items/ModifyGoldFromDiscarding.h"
#include "effects/items/NotifyTileUsed.h"
#include "effects/items/OverwhelmedTextNotifier.h"
#include "effects/items/PassiveBaseAttackIncrease.h"
#include "effects/items/Piercing.h"
#include "effects/items/PlaySoundOnAcquired.h"
#include "effects/items/PlaySoundOnBlock.h"
#include "effects/items/PlaySoundOnTarget.h"
#include "effects/items/PlaySoundOnUse.h"
#include "effects/items/PoisonEffect.h"
#include "effects/items/Quick.h"
#include "effects/items/RechargeAllAbilities.h"
#include "effects/items/RechargeWhenMinionDies.h"
#include "effects/items/RechargeWhenOverheal.h"
#include "effects/items/RequireConfirmationWithGoldCost.h"
#include "effects/items/RequireConfirmationWithHealthCost.h"
#include "effects/items/RequireTarget.h"
#include "effects/items/RequiresConfirmation.h"
#include "effects/items/RequiresWeapon.h"
#include "effects/items/RestoreDurability.h"
#include "effects/items/ScreenShake.h"
#include "effects/items/SetPrimaryAttributeValue.h"
#include "effects/items/ShowFxOnHero.h"
#include "effects/items/ShowFxOnSelf.h"
#include "effects/items/ShowFxOnTarget.h"
#include "effects/items/ShowSpinningSpriteOnTarget.h"
#include "effects/items/ShowSpinningSprites.h"
#include "effects/items/SpawnTilesToRecharge.h"
#include "effects/items/SyncTileView.h"
#include "effects/items/SyncTopBar.h"
#include "effects/items/Thorns.h"
#include "effects/items/UnchargeThis.h"
#include "effects/items/Unique.h"
#include "effects/items/Untargetable.h"
#include "effects/items/UpdateHeroBaseAttack.h"
#include "effects/items/UseAbilitiesToRecharge.h"
#include "effects/items/Veteran.h"
#include "effects/items/WillApplyPoisonEffect.h"
#include "effects/items/WishStrength.h"
#include "effects/engine/Effect.h"
#include "effects/engine/TargetedAoeDamage.h"
#include "effects/engine/TargetedEffect.h"
#include "effects/engine/TriggerEffect.h"
#include "effects/engine/composites/ActionEffect.h"
#include "effects/engine/composites/ApplyMultiple.h"
#include "effects/engine/composites/ApplyNTimes.h"
#include "effects/engine/composites/ChooseRandom.h"
#include "effects/engine/composites/CloneTarget.h"
#include "effects/engine/composites/DoMultipleTimes.h"
#include "effects/engine/composites/DynamicDescription.h"
#include "effects/engine/composites/MakeCopy.h"
#include "effects/engine/composites/MultiEffect.h"
#include "effects/engine/composites/OnlyThisTile.h"
#include "effects/engine/composites/QueueTimeline.h"
#include "effects/engine/composites/RepeatNTimes.h"
#include "effects/engine/composites/Select.h"
#include "effects/engine/composites/WaitForBelt.h"
#include "effects/engine/conditions/ConditionTileActiveInBelt.h"
#include "effects/engine/conditions/IfActiveUnitIsMinion.h"
#include "effects/engine/conditions/IfAdjacent.h"
#include "effects/engine/conditions/IfBattleIsAdjacent.h"
#include "effects/engine/conditions/IfCharged.h"
#include "effects/engine/conditions/IfDeckNotEmpty.h"
#include "effects/engine/conditions/IfGreater.h"
#include "effects/engine/conditions/IfInBattle.h"
#include "effects/engine/conditions/IfInBelt.h"
#include "effects/engine/conditions/IfLess.h"
#include "effects/engine/conditions/IfMinionFromTombstone.h"
#include "effects/engine/conditions/IfOpponentHasBuff.h"
#include "effects/engine/conditions/IfOpponentHasFullHealth.h"
#include "effects/engine/conditions/IfOpponentIsNonBoss.h"
#include "effects/engine/conditions/IfTargetIsAdjacent.h"
#include "effects/engine/conditions/IfTargetIsMarked.h"
#include "effects/engine/conditions/IfTargetIsTopRow.h"
#include "effects/engine/conditions/IfTargetIsWeapon.h"
#include "effects/engine/conditions/IfTargetNotDead.h"
#include "effects/engine/conditions/IfThisTile.h"
#include "effects/engine/conditions/IfTileIsNotSpawned.h"
#include "effects/engine/conditions/IfTileMatchesFilter.h"
#include "effects/engine/conditions/IsActiveInBelt.h"
#include "effects/engine/conditions/WhenHeroFullHealth.h"
#include "effects/engine/selectors/BottomMostEnemies.h"
#include "effects/engine/selectors/CursesOnBoard.h"
#include "effects/engine/selectors/EnemiesInSameColumnAsTarget.h"
#include "effects/engine/selectors/EnemiesInSameRowAndColumn.h"
#include "effects/engine/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/engine/selectors/TargetTypeAllAbilities.h"
#include "effects/engine/selectors/TargetTypeAllCompanions.h"
#include "effects/engine/selectors/TargetTypeAllItems.h"
#include "effects/engine/selectors/TargetTypeAllMinions.h"
#include "effects/engine/selectors/TargetTypeAllMonsters.h"
#include "effects/engine/selectors/TargetTypeAllTiles.h"
#include "effects/engine/selectors/TargetTypeAoe.h"
#include "effects/engine/selectors/TargetTypeCompanions.h"
#include "effects/engine/selectors/TargetTypeCurrentOpponent.h"
#include "effects/engine/selectors/TargetTypeEnemiesNotInTopRow.h"
#include "effects/engine/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"
#include "effects/engine/selectors/TargetTypeFilter.h"
#include "effects/engine/selectors/TargetTypeMonstersNotInBottomRow.h"
#include "effects/engine/selectors/TargetTypeNonBossMonsters.h"
#include "effects/engine/selectors/TargetTypeTilesNotInTopRow.h"
#include "effects/engine/selectors/TargetTypeTopRowOnly.h"
#include "effects/engine/selectors/TargetTypeTraps.h"
#include "effects/engine/selectors/TargetTypeUnmarkedEnemy.h"
#include "effects/engine/selectors/TargetTypeVisibleMonsters.h"
#include "effects/engine/selectors/TargetTypeVisibleMonstersTopDown.h"
#include "effects/engine/selectors/TargetTypeWeapons.h"
#include "effects/engine/selectors/TilesInSameRowAsTarget.h"
#include "effects/engine/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/engine/selectors/targeted/TargetTypeNonBossMonsters.h"
#include "effects/engine/selectors/targeted/TargetTypeTileWithId.h"
#include "effects/engine/triggers/AfterAttacking.h"
#include "effects/engine/triggers/TriggerDefeatEnemy.h"
#include "effects/engine/triggers/TriggerOnTargeted.h"
#include "effects/engine/triggers/TriggerSummonMinion.h"
#include "effects/engine/triggers/TriggerThisAcquired.h"
#include "effects/engine/triggers/WhenAcquiredReplaceWithNew.h"
#include "effects/engine/triggers/WhenBeforeAcquired.h"
#include "effects/engine/triggers/WhenBeforeAttack.h"
#include "effects/engine/triggers/WhenBuffAppliedToEnemy.h"
#include "effects/engine/triggers/WhenBuffAppliedToHero.h"
#include "effects/engine/triggers/WhenDepleted.h"
#include "effects/engine/triggers/WhenDungeonCompleted.h"
#include "effects/engine/triggers/WhenDungeonStarts.h"
#include "effects/engine/triggers/WhenEnterBattle.h"
#include "effects/engine/triggers/WhenFatalDamage.h"
#include "effects/engine/triggers/WhenFirstAttack.h"
#include "effects/engine/triggers/WhenFleeing.h"
#include "effects/engine/triggers/WhenGravityFinished.h"
#include "effects/engine/triggers/WhenHeroAttacked.h"
#include "effects/engine/triggers/WhenHeroBeganAttack.h"
#include "effects/engine/triggers/WhenHeroHealed.h"
#include "effects/engine/triggers/WhenMinionDies.h"
#include "effects/engine/triggers/WhenMonsterDefeated.h"
#include "effects/engine/triggers/WhenOtherTileInRowAcquired.h"
#include "effects/engine/triggers/WhenOverheal.h"
#include "effects/engine/triggers/WhenOverwhelmed.h"
#include "effects/engine/triggers/WhenParry.h"
#include "effects/engine/triggers/WhenRunBegins.h"
#include "effects/engine/triggers/WhenSlayTargetedEnemy.h"
#include "effects/engine/triggers/WhenTakeDamage.h"
#include "effects/engine/triggers/WhenTileAcquired.h"
#include "effects/engine/triggers/WhenTileAddedToDungeon.h"
#include "effects/engine/triggers/WhenTileDiscarded.h"
#include "effects/engine/triggers/WhenTileExhausted.h"
#include "effects/engine/triggers/WhenTileReplacedInInventory.h"
#include "effects/engine/triggers/WhenTileUsedToTarget.h"
#include "effects/engine/triggers/WhenTransform.h"
#include "effects/engine/triggers/WhenTrapTriggered.h"
#include "effects/items/ReplaceDeadMonsterWithTile.h"
#include "rules/DungeonUtil.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

const engine::TypeRegistry<Effect>& SavedTypes(const Effect*)
{
    using Registry = engine::TypeRegistry<Effect>;
    static const Registry registry{
        Registry::Of<AcquireTile>("AcquireTile"),
        Registry::Of<AddGems>("AddGems"),
        Registry::Of<BossRushDeckSize>("BossRushDeckSize"),
        Registry::Of<CarryGoldBetweenRounds>("CarryGoldBetweenRounds"),
        Registry::Of<EvenTheOdds>("EvenTheOdds"),
        Registry::Of<FilterRandomGeneratedTiles>("FilterRandomGeneratedTiles"),
        Registry::Of<HideTileSprite>("HideTileSprite"),
        Registry::Of<IncreaseStartingMaxDeckSize>("IncreaseStartingMaxDeckSize"),
        Registry::Of<ModifyGoldFromDefeatingEnemies>("ModifyGoldFromDefeatingEnemies"),
        Registry::Of<OverrideHero>("OverrideHero"),
        Registry::Of<ReduceBossHp>("ReduceBossHp"),
        Registry::Of<ReduceEnemyNumberInDeck>("ReduceEnemyNumberInDeck"),
        Registry::Of<SetStartingDeck>("SetStartingDeck"),
        Registry::Of<ActionEffect>("ActionEffect"),
        Registry::Of<ActivateInBattleOnly>("ActivateInBattleOnly"),
        Registry::Of<AddAttack>("AddAttack"),
        Registry::Of<AddAttackToTarget>("AddAttackToTarget"),
        Registry::Of<AddAttackToThisTile>("AddAttackToThisTile"),
        Registry::Of<AddBlock>("AddBlock"),
        Registry::Of<AddCursesAtDungeonStart>("AddCursesAtDungeonStart"),
        Registry::Of<AddDamageToAttack>("AddDamageToAttack"),
        Registry::Of<AddEffectToTarget>("AddEffectToTarget"),
        Registry::Of<AddPassiveDamage>("AddPassiveDamage"),
        Registry::Of<AddThorns>("AddThorns"),
        Registry::Of<AfterAttacking>("AfterAttacking"),
        Registry::Of<ApplyBlockToThisTile>("ApplyBlockToThisTile"),
        Registry::Of<ApplyBuff>("ApplyBuff"),
        Registry::Of<ApplyMultiple>("ApplyMultiple"),
        Registry::Of<ApplyNTimes>("ApplyNTimes"),
        Registry::Of<ApplyOncePerBattle>("ApplyOncePerBattle"),
        Registry::Of<ApplyStealthToHero>("ApplyStealthToHero"),
        Registry::Of<ApplyToIncreaseTileDamage>("ApplyToIncreaseTileDamage"),
        Registry::Of<BaseAdjustPoison>("BaseAdjustPoison"),
        Registry::Of<BaseAttackModifier>("BaseAttackModifier"),
        Registry::Of<BattleRoundsToRecharge>("BattleRoundsToRecharge"),
        Registry::Of<BlockItemActivation>("BlockItemActivation"),
        Registry::Of<BossMaxHpBooster>("BossMaxHpBooster"),
        Registry::Of<BottomMostEnemies>("BottomMostEnemies"),
        Registry::Of<CanAcquireThisTile>("CanAcquireThisTile"),
        Registry::Of<CanActivateIf>("CanActivateIf"),
        Registry::Of<CanEquip>("CanEquip"),
        Registry::Of<CanThisTileActivateEffect>("CanThisTileActivateEffect"),
        Registry::Of<ConfirmationButtonCommon>("ConfirmationButtonCommon"),
        Registry::Of<CantEquipOtherItemsOfType>("CantEquipOtherItemsOfType"),
        Registry::Of<CantParry>("CantParry"),
        Registry::Of<CantUseInBattle>("CantUseInBattle"),
        Registry::Of<ChooseRandom>("ChooseRandom"),
        Registry::Of<CloneTarget>("CloneTarget"),
        Registry::Of<ConditionTileActiveInBelt>("ConditionTileActiveInBelt"),
        Registry::Of<CostReduction>("CostReduction"),
        Registry::Of<CursesOnBoard>("CursesOnBoard"),
        Registry::Of<DecreaseMaxHealth>("DecreaseMaxHealth"),
        Registry::Of<DefeatEnemiesToRecharge>("DefeatEnemiesToRecharge"),
        Registry::Of<DeselectThis>("DeselectThis"),
        Registry::Of<DoubleCorruptionOnTarget>("DoubleCorruptionOnTarget"),
        Registry::Of<DuckAmbiences>("DuckAmbiences"),
        Registry::Of<DungeonUtil::GoldSoundOnSpend>("DungeonUtil.GoldSoundOnSpend"),
        Registry::Of<DoMultipleTimes>("DoMultipleTimes"),
        Registry::Of<DynamicDescription>("DynamicDescription"),
        Registry::Of<Effect>("Effect"),
        Registry::Of<EnemiesInSameColumnAsTarget>("EnemiesInSameColumnAsTarget"),
        Registry::Of<EnemiesInSameRowAndColumn>("EnemiesInSameRowAndColumn"),
        Registry::Of<EnemiesInSameRowAsTarget>("EnemiesInSameRowAsTarget"),
        Registry::Of<FireAmbience>("FireAmbience"),
        Registry::Of<Flex>("Flex"),
        Registry::Of<FrozenEffect>("FrozenEffect"),
        Registry::Of<GainBuffAtStartOfBattle>("GainBuffAtStartOfBattle"),
        Registry::Of<GainBuffOnAcquire>("GainBuffOnAcquire"),
        Registry::Of<GainCoinsOnUse>("GainCoinsOnUse"),
        Registry::Of<GainCoinsWhenAcquired>("GainCoinsWhenAcquired"),
        Registry::Of<GainGemsOnAcquire>("GainGemsOnAcquire"),
        Registry::Of<GainGold>("GainGold"),
        Registry::Of<GlobalStatListener>("GlobalStatListener"),
        Registry::Of<Heal>("Heal"),
        Registry::Of<HideView>("HideView"),
        Registry::Of<IfActiveUnitIsMinion>("IfActiveUnitIsMinion"),
        Registry::Of<IfAdjacent>("IfAdjacent"),
        Registry::Of<IfBattleIsAdjacent>("IfBattleIsAdjacent"),
        Registry::Of<IfCharged>("IfCharged"),
        Registry::Of<IfDeckNotEmpty>("IfDeckNotEmpty"),
        Registry::Of<IfGreater>("IfGreater"),
        Registry::Of<IfInBattle>("IfInBattle"),
        Registry::Of<IfInBelt>("IfInBelt"),
        Registry::Of<IfLess>("IfLess"),
        Registry::Of<IfMinionFromTombstone>("IfMinionFromTombstone"),
        Registry::Of<IfOpponentHasBuff>("IfOpponentHasBuff"),
        Registry::Of<IfOpponentHasFullHealth>("IfOpponentHasFullHealth"),
        Registry::Of<IfOpponentIsNonBoss>("IfOpponentIsNonBoss"),
        Registry::Of<IfTargetIsAdjacent>("IfTargetIsAdjacent"),
        Registry::Of<IfTargetIsMarked>("IfTargetIsMarked"),
        Registry::Of<IfTargetIsTopRow>("IfTargetIsTopRow"),
        Registry::Of<IfTargetIsWeapon>("IfTargetIsWeapon"),
        Registry::Of<IfTargetNotDead>("IfTargetNotDead"),
        Registry::Of<IfThisTile>("IfThisTile"),
        Registry::Of<IfTileIsNotSpawned>("IfTileIsNotSpawned"),
        Registry::Of<IfTileMatchesFilter>("IfTileMatchesFilter"),
        Registry::Of<IncreaseBaseAttackForTarget>("IncreaseBaseAttackForTarget"),
        Registry::Of<IsActiveInBelt>("IsActiveInBelt"),
        Registry::Of<KillMonstersToRecharge>("KillMonstersToRecharge"),
        Registry::Of<MakeCopy>("MakeCopy"),
        Registry::Of<MaxDeckSize>("MaxDeckSize"),
        Registry::Of<MeltTile>("MeltTile"),
        Registry::Of<MinionAttackModifier>("MinionAttackModifier"),
        Registry::Of<ModifyCost>("ModifyCost"),
        Registry::Of<ModifyGoldFromDiscarding>("ModifyGoldFromDiscarding"),
        Registry::Of<ModifyHealthFromDiscarding>("ModifyHealthFromDiscarding"),
        Registry::Of<ModifyShopCost>("ModifyShopCost"),
        Registry::Of<MonsterMaxHpBooster>("MonsterMaxHpBooster"),
        Registry::Of<MultiEffect>("MultiEffect"),
        Registry::Of<MusicManager::StopBossMusicOnDeath>("MusicManager.StopBossMusicOnDeath"),
        Registry::Of<NotifyTileUsed>("NotifyTileUsed"),
        Registry::Of<OnlyThisTile>("OnlyThisTile"),
        Registry::Of<OverwhelmedTextNotifier>("OverwhelmedTextNotifier"),
        Registry::Of<PassiveBaseAttackIncrease>("PassiveBaseAttackIncrease"),
        Registry::Of<Piercing>("Piercing"),
        Registry::Of<PlaySoundOnAcquired>("PlaySoundOnAcquired"),
        Registry::Of<PlaySoundOnBlock>("PlaySoundOnBlock"),
        Registry::Of<PlaySoundOnTarget>("PlaySoundOnTarget"),
        Registry::Of<PlaySoundOnUse>("PlaySoundOnUse"),
        Registry::Of<PoisonEffect>("PoisonEffect"),
        Registry::Of<QueueTimeline>("QueueTimeline"),
        Registry::Of<Quick>("Quick"),
        Registry::Of<RechargeAllAbilities>("RechargeAllAbilities"),
        Registry::Of<RechargeWhenMinionDies>("RechargeWhenMinionDies"),
        Registry::Of<RechargeWhenOverheal>("RechargeWhenOverheal"),
        Registry::Of<RepeatNTimes>("RepeatNTimes"),
        Registry::Of<ReplaceDeadMonsterWithTile>("ReplaceDeadMonsterWithTile"),
        Registry::Of<RequireConfirmationWithGoldCost>("RequireConfirmationWithGoldCost"),
        Registry::Of<RequireConfirmationWithHealthCost>("RequireConfirmationWithHealthCost"),
        Registry::Of<RequireTarget>("RequireTarget"),
        Registry::Of<RequiresConfirmation>("RequiresConfirmation"),
        Registry::Of<RequiresWeapon>("RequiresWeapon"),
        Registry::Of<RestoreDurability>("RestoreDurability"),
        Registry::Of<ScreenShake>("ScreenShake"),
        Registry::Of<Select>("Select"),
        Registry::Of<SetPrimaryAttributeValue>("SetPrimaryAttributeValue"),
        Registry::Of<ShowFxOnHero>("ShowFxOnHero"),
        Registry::Of<ShowFxOnSelf>("ShowFxOnSelf"),
        Registry::Of<ShowFxOnTarget>("ShowFxOnTarget"),
        Registry::Of<ShowSpinningSpriteOnTarget>("ShowSpinningSpriteOnTarget"),
        Registry::Of<ShowSpinningSprites>("ShowSpinningSprites"),
        Registry::Of<SpawnTilesToRecharge>("SpawnTilesToRecharge"),
        Registry::Of<StartDungeonDamaged>("StartDungeonDamaged"),
        Registry::Of<SyncTileView>("SyncTileView"),
        Registry::Of<SyncTopBar>("SyncTopBar"),
        Registry::Of<TargetTypeAllAbilities>("TargetTypeAllAbilities"),
        Registry::Of<TargetTypeAllCompanions>("TargetTypeAllCompanions"),
        Registry::Of<TargetTypeAllItems>("TargetTypeAllItems"),
        Registry::Of<TargetTypeAllMinions>("TargetTypeAllMinions"),
        Registry::Of<TargetTypeAllMonsters>("TargetTypeAllMonsters"),
        Registry::Of<TargetTypeAllTiles>("TargetTypeAllTiles"),
        Registry::Of<TargetTypeAoe>("TargetTypeAoe"),
        Registry::Of<TargetTypeCompanions>("TargetTypeCompanions"),
        Registry::Of<TargetTypeCurrentOpponent>("TargetTypeCurrentOpponent"),
        Registry::Of<TargetTypeEnemiesNotInTopRow>("TargetTypeEnemiesNotInTopRow"),
        Registry::Of<TargetTypeEnemiesWithEqualOrLessHealth>(
            "TargetTypeEnemiesWithEqualOrLessHealth"),
        Registry::Of<TargetTypeFilter>("TargetTypeFilter"),
        Registry::Of<TargetTypeMonstersNotInBottomRow>("TargetTypeMonstersNotInBottomRow"),
        Registry::Of<TargetTypeNonBossMonsters>("TargetTypeNonBossMonsters"),
        Registry::Of<TargetTypeTilesNotInTopRow>("TargetTypeTilesNotInTopRow"),
        Registry::Of<TargetTypeTopRowOnly>("TargetTypeTopRowOnly"),
        Registry::Of<TargetTypeTraps>("TargetTypeTraps"),
        Registry::Of<TargetTypeUnmarkedEnemy>("TargetTypeUnmarkedEnemy"),
        Registry::Of<TargetTypeVisibleMonsters>("TargetTypeVisibleMonsters"),
        Registry::Of<TargetTypeVisibleMonstersTopDown>("TargetTypeVisibleMonstersTopDown"),
        Registry::Of<TargetTypeWeapons>("TargetTypeWeapons"),
        Registry::Of<TargetedAoeDamage>("TargetedAoeDamage"),
        Registry::Of<TargetedEffect>("TargetedEffect"),
        Registry::Of<TargetedEffect::TargetTypeBottomRowMonsters>(
            "TargetedEffect.TargetTypeBottomRowMonsters"),
        Registry::Of<TargetedEffect::TargetTypeNonBossMonsters>(
            "TargetedEffect.TargetTypeNonBossMonsters"),
        Registry::Of<TargetedEffect::TargetTypeTileWithId>(
            "TargetedEffect.TargetTypeTileWithId"),
        Registry::Of<Thorns>("Thorns"),
        Registry::Of<TilesInSameRowAsTarget>("TilesInSameRowAsTarget"),
        Registry::Of<TriggerDefeatEnemy>("TriggerDefeatEnemy"),
        Registry::Of<TriggerEffect>("TriggerEffect"),
        Registry::Of<TriggerOnTargeted>("TriggerOnTargeted"),
        Registry::Of<TriggerSummonMinion>("TriggerSummonMinion"),
        Registry::Of<TriggerThisAcquired>("TriggerThisAcquired"),
        Registry::Of<UnchargeThis>("UnchargeThis"),
        Registry::Of<Unique>("Unique"),
        Registry::Of<Untargetable>("Untargetable"),
        Registry::Of<UpdateHeroBaseAttack>("UpdateHeroBaseAttack"),
        Registry::Of<UseAbilitiesToRecharge>("UseAbilitiesToRecharge"),
        Registry::Of<Veteran>("Veteran"),
        Registry::Of<WaitForBelt>("WaitForBelt"),
        Registry::Of<WhenAcquiredReplaceWithNew>("WhenAcquiredReplaceWithNew"),
        Registry::Of<WhenBeforeAcquired>("WhenBeforeAcquired"),
        Registry::Of<WhenBeforeAttack>("WhenBeforeAttack"),
        Registry::Of<WhenBuffAppliedToEnemy>("WhenBuffAppliedToEnemy"),
        Registry::Of<WhenBuffAppliedToHero>("WhenBuffAppliedToHero"),
        Registry::Of<WhenDepleted>("WhenDepleted"),
        Registry::Of<WhenDungeonCompleted>("WhenDungeonCompleted"),
        Registry::Of<WhenDungeonStarts>("WhenDungeonStarts"),
        Registry::Of<WhenEnterBattle>("WhenEnterBattle"),
        Registry::Of<WhenFatalDamage>("WhenFatalDamage"),
        Registry::Of<WhenFirstAttack>("WhenFirstAttack"),
        Registry::Of<WhenFleeing>("WhenFleeing"),
        Registry::Of<WhenGravityFinished>("WhenGravityFinished"),
        Registry::Of<WhenHeroAttacked>("WhenHeroAttacked"),
        Registry::Of<WhenHeroBeganAttack>("WhenHeroBeganAttack"),
        Registry::Of<WhenHeroFullHealth>("WhenHeroFullHealth"),
        Registry::Of<WhenHeroHealed>("WhenHeroHealed"),
        Registry::Of<WhenMinionDies>("WhenMinionDies"),
        Registry::Of<WhenMonsterDefeated>("WhenMonsterDefeated"),
        Registry::Of<WhenOtherTileInRowAcquired>("WhenOtherTileInRowAcquired"),
        Registry::Of<WhenOverheal>("WhenOverheal"),
        Registry::Of<WhenOverwhelmed>("WhenOverwhelmed"),
        Registry::Of<WhenParry>("WhenParry"),
        Registry::Of<WhenRunBegins>("WhenRunBegins"),
        Registry::Of<WhenSlayTargetedEnemy>("WhenSlayTargetedEnemy"),
        Registry::Of<WhenTakeDamage>("WhenTakeDamage"),
        Registry::Of<WhenTileAcquired>("WhenTileAcquired"),
        Registry::Of<WhenTileAddedToDungeon>("WhenTileAddedToDungeon"),
        Registry::Of<WhenTileDiscarded>("WhenTileDiscarded"),
        Registry::Of<WhenTileExhausted>("WhenTileExhausted"),
        Registry::Of<WhenTileReplacedInInventory>("WhenTileReplacedInInventory"),
        Registry::Of<WhenTileUsedToTarget>("WhenTileUsedToTarget"),
        Registry::Of<WhenTransform>("WhenTransform"),
        Registry::Of<WhenTrapTriggered>("WhenTrapTriggered"),
        Registry::Of<WillApplyPoisonEffect>("WillApplyPoisonEffect"),
        Registry::Of<WishStrength>("WishStrength"),
    };
    return registry;
}

} // namespace game
