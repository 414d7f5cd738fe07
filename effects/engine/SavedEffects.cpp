// The closed list of effect classes a save may hold. Every effect class has its entry here,
// tagged with its name; a new effect class adds one line.

#include "audio/DuckAmbiences.h"
#include "audio/FireAmbience.h"
#include "audio/StopBossMusicOnDeath.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/abilities/bosses/Cardoso.h"
#include "effects/abilities/bosses/Collector.h"
#include "effects/abilities/bosses/Doom.h"
#include "effects/abilities/bosses/Dragon.h"
#include "effects/abilities/bosses/Elmer.h"
#include "effects/abilities/bosses/GatheringStorm.h"
#include "effects/abilities/bosses/Megaton.h"
#include "effects/abilities/bosses/SkeletonKing.h"
#include "effects/abilities/bosses/Voduvavo.h"
#include "effects/abilities/dungeons/ConjureTileIntoDeckQuietly.h"
#include "effects/abilities/dungeons/GhostKingProcessor.h"
#include "effects/abilities/dungeons/Itchitaw.h"
#include "effects/abilities/dungeons/ToxicVault.h"
#include "effects/abilities/dungeons/Waggu.h"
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
#include "effects/abilities/monsters/Cleric.h"
#include "effects/abilities/monsters/DefendedEffect.h"
#include "effects/abilities/monsters/Defender.h"
#include "effects/abilities/monsters/DestroyWhenArmorGone.h"
#include "effects/abilities/monsters/Enrage.h"
#include "effects/abilities/monsters/Flying.h"
#include "effects/abilities/monsters/Harpy.h"
#include "effects/abilities/monsters/Ironbark.h"
#include "effects/abilities/monsters/OnMoveToBottomRowAction.h"
#include "effects/abilities/monsters/PackBonus.h"
#include "effects/abilities/monsters/PutTileInHandOnDeath.h"
#include "effects/abilities/monsters/Rascal.h"
#include "effects/abilities/monsters/Stealth.h"
#include "effects/abilities/monsters/TownGuard.h"
#include "effects/abilities/monsters/TrashGolem.h"
#include "effects/abilities/monsters/WeaponImmune.h"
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
#include "effects/items/AddCompanionXp.h"
#include "effects/items/AddDamageToAttack.h"
#include "effects/items/AddDirectDamage.h"
#include "effects/items/AddEffectToTarget.h"
#include "effects/items/AddPassiveDamage.h"
#include "effects/items/AddThorns.h"
#include "effects/items/AmanitaEssence.h"
#include "effects/items/AncientTome.h"
#include "effects/items/ApplyBlockToThisTile.h"
#include "effects/items/ApplyBuff.h"
#include "effects/items/ApplyDamageTo.h"
#include "effects/items/ApplyOncePerBattle.h"
#include "effects/items/ApplyStealthToHero.h"
#include "effects/items/ApplySummonMinion.h"
#include "effects/items/ApplyToIncreaseTileDamage.h"
#include "effects/items/ApprenticeHat.h"
#include "effects/items/ArchmagisAmulet.h"
#include "effects/items/BaseAdjustPoison.h"
#include "effects/items/BaseAttackModifier.h"
#include "effects/items/BaseCompanion.h"
#include "effects/items/BaseMinion.h"
#include "effects/items/BattleRoundsToRecharge.h"
#include "effects/items/Blackjack.h"
#include "effects/items/BlockItemActivation.h"
#include "effects/items/CanAcquireThisTile.h"
#include "effects/items/CanActivateIf.h"
#include "effects/items/CanEquip.h"
#include "effects/items/CanThisTileActivateEffect.h"
#include "effects/items/CaptainsCutlass.h"
#include "effects/items/CombatKnife.h"
#include "effects/items/ChoosePerk.h"
#include "effects/items/ConfirmationButtonCommon.h"
#include "effects/items/CantEquipOtherItemsOfType.h"
#include "effects/items/CantParry.h"
#include "effects/items/CantUseInBattle.h"
#include "effects/items/CostReduction.h"
#include "effects/items/Crowbar.h"
#include "effects/items/DartGun.h"
#include "effects/items/DefeatEnemiesToRecharge.h"
#include "effects/items/DeselectThis.h"
#include "effects/items/DirectDamage.h"
#include "effects/items/DoubleCorruptionOnTarget.h"
#include "effects/items/DraftCard.h"
#include "effects/items/DragonsGold.h"
#include "effects/items/Drum.h"
#include "effects/items/Firecracker.h"
#include "effects/items/Firestarter.h"
#include "effects/items/Flex.h"
#include "effects/items/FrostbiteCharm.h"
#include "effects/items/FrozenEffect.h"
#include "effects/items/GainBuffAtStartOfBattle.h"
#include "effects/items/GainBuffOnAcquire.h"
#include "effects/items/GainCoinsOnUse.h"
#include "effects/items/GainCoinsWhenAcquired.h"
#include "effects/items/GainGemsOnAcquire.h"
#include "effects/items/GainGold.h"
#include "effects/items/GainPerkById.h"
#include "effects/items/GoliathSlayer.h"
#include "effects/items/GreatAxe.h"
#include "effects/items/Heal.h"
#include "effects/items/HealOnUse.h"
#include "effects/items/HealTarget.h"
#include "effects/items/HealthBonusOnAcquire.h"
#include "effects/items/Hellfone.h"
#include "effects/items/HideCompanionBelt.h"
#include "effects/items/HideView.h"
#include "effects/items/HolyGrenade.h"
#include "effects/items/IncreaseBaseAttackForTarget.h"
#include "effects/items/IncreaseHeroMaxHp.h"
#include "effects/items/IncreaseMaxHpForTarget.h"
#include "effects/items/IncreaseMinionAttackOnUse.h"
#include "effects/items/KillMonstersToRecharge.h"
#include "effects/items/LevelUpCompanion.h"
#include "effects/items/LevelUpFromDamage.h"
#include "effects/items/Lifesteal.h"
#include "effects/items/Longbow.h"
#include "effects/items/MageHat.h"
#include "effects/items/MaxHealth.h"
#include "effects/items/MeltTile.h"
#include "effects/items/MinionAttackModifier.h"
#include "effects/items/MinionUseOnly.h"
#include "effects/items/MisfitMask.h"
#include "effects/items/ModifyCost.h"
#include "effects/items/ModifyDirectDamageEffect.h"
#include "effects/items/ModifyGoldFromDiscarding.h"
#include "effects/items/ModifyHealthOnAcquire.h"
#include "effects/items/ModifyHeroHealing.h"
#include "effects/items/MysticEyepatch.h"
#include "effects/items/NotifyTileUsed.h"
#include "effects/items/OracleRod.h"
#include "effects/items/OverwhelmedTextNotifier.h"
#include "effects/items/PassiveBaseAttackIncrease.h"
#include "effects/items/Piercing.h"
#include "effects/items/PlagueMask.h"
#include "effects/items/PlateArmor.h"
#include "effects/items/PlaySoundOnAcquired.h"
#include "effects/items/PlaySoundOnBlock.h"
#include "effects/items/PlaySoundOnTarget.h"
#include "effects/items/PlaySoundOnUse.h"
#include "effects/items/PoisonEffect.h"
#include "effects/items/PoisonPotion.h"
#include "effects/items/PrisonShank.h"
#include "effects/items/Quick.h"
#include "effects/items/RechargeAllAbilities.h"
#include "effects/items/RechargeWhenMinionDies.h"
#include "effects/items/RechargeWhenOverheal.h"
#include "effects/items/ReduceCostOfNextSummon.h"
#include "effects/items/ReduceSummonCost.h"
#include "effects/items/ReplacePerk.h"
#include "effects/items/ReplaceStartingPerk.h"
#include "effects/items/RequireConfirmationWithGoldCost.h"
#include "effects/items/RequireConfirmationWithHealthCost.h"
#include "effects/items/RequireTarget.h"
#include "effects/items/RequiresConfirmation.h"
#include "effects/items/RequiresWeapon.h"
#include "effects/items/RestoreDurability.h"
#include "effects/items/RestoreHealthToFull.h"
#include "effects/items/ReviveCompanion.h"
#include "effects/items/RubyRing.h"
#include "effects/items/ScreenShake.h"
#include "effects/items/SelfDamage.h"
#include "effects/items/SetCurrentEnemyAttackDamage.h"
#include "effects/items/SetEnemyAttack.h"
#include "effects/items/SetHealth.h"
#include "effects/items/SetHeroHealthToMax.h"
#include "effects/items/SetPrimaryAttributeValue.h"
#include "effects/items/ShowFxOnHero.h"
#include "effects/items/ShowFxOnSelf.h"
#include "effects/items/ShowFxOnTarget.h"
#include "effects/items/ShowSpinningSpriteOnTarget.h"
#include "effects/items/ShowSpinningSprites.h"
#include "effects/items/Shredder.h"
#include "effects/items/Shuriken.h"
#include "effects/items/SinisterCharm.h"
#include "effects/items/SkeletonKey.h"
#include "effects/items/SnowParka.h"
#include "effects/items/Snowshoes.h"
#include "effects/items/SpawnTilesToRecharge.h"
#include "effects/items/SpellbenderBracers.h"
#include "effects/items/StoneOfSouls.h"
#include "effects/items/SwapCurrentHealthWithTarget.h"
#include "effects/items/SyncPerkViewById.h"
#include "effects/items/SyncTileView.h"
#include "effects/items/SyncTopBar.h"
#include "effects/items/ThiefsBelt.h"
#include "effects/items/TagTeam.h"
#include "effects/items/Thorns.h"
#include "effects/items/Tranquilizer.h"
#include "effects/items/TransmogPotion.h"
#include "effects/items/TrashCan.h"
#include "effects/items/TreasureChest.h"
#include "effects/items/UnchargeThis.h"
#include "effects/items/Unique.h"
#include "effects/items/Untargetable.h"
#include "effects/items/UpdateHeroBaseAttack.h"
#include "effects/items/UseAbilitiesToRecharge.h"
#include "effects/items/Veteran.h"
#include "effects/items/VoodooDoll.h"
#include "effects/items/Vido.h"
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
#include "effects/items/WitchesBroom.h"
#include "effects/items/BattlewornGauntlet.h"
#include "effects/items/BloodyDagger.h"
#include "effects/items/BoneDagger.h"
#include "effects/items/BrassKnuckles.h"
#include "effects/items/BrigandArmor.h"
#include "effects/items/ButchersCleaver.h"
#include "effects/items/ChillStaff.h"
#include "effects/items/CrusaderClub.h"
#include "effects/items/DeathMask.h"
#include "effects/items/DeathblowKatana.h"
#include "effects/items/DragonPaw.h"
#include "effects/items/FoxMask.h"
#include "effects/items/GildedSai.h"
#include "effects/items/GregorysHammer.h"
#include "effects/items/HolyShield.h"
#include "effects/items/Icepick.h"
#include "effects/items/IcicleDagger.h"
#include "effects/items/Lionguard.h"
#include "effects/items/LordsHelm.h"
#include "effects/items/MageRobes.h"
#include "effects/items/MinersHat.h"
#include "effects/items/MonkeysPaw.h"
#include "effects/items/MysticDagger.h"
#include "effects/items/NinjaHeadband.h"
#include "effects/items/OlafsBucketHelm.h"
#include "effects/items/OniguardHelm.h"
#include "effects/items/PipeStaff.h"
#include "effects/items/PlateHelmet.h"
#include "effects/items/PotionOfRehydration.h"
#include "effects/items/PyroGloves.h"
#include "effects/items/RattlebonesCuirass.h"
#include "effects/items/RoyalRapier.h"
#include "effects/items/Sharur.h"
#include "effects/items/Smashgud.h"
#include "effects/items/Spear.h"
#include "effects/items/SpikedClub.h"
#include "effects/items/SpikedShield.h"
#include "effects/items/SunlightCuirass.h"
#include "effects/items/Tentacle.h"
#include "effects/items/ThiefGlove.h"
#include "effects/items/VagabondBoots.h"
#include "effects/items/ViperSting.h"
#include "effects/items/AcquireOnSpawn.h"
#include "effects/items/AcquireThis.h"
#include "effects/items/AddToTopOfDeck.h"
#include "effects/items/ConjureTileIntoDeck.h"
#include "effects/items/Cycle.h"
#include "effects/items/EmptyDungeonDeck.h"
#include "effects/items/EscapeBattle.h"
#include "effects/items/ExhaustThis.h"
#include "effects/items/NotifyAboutToTransform.h"
#include "effects/items/NotifyTransformed.h"
#include "effects/items/PushUp.h"
#include "effects/items/PutTileInHand.h"
#include "effects/items/PutTileOnTopOfDeck.h"
#include "effects/items/RemoveAndPutBackIntoDeck.h"
#include "effects/items/RemoveTarget.h"
#include "effects/items/RemoveThis.h"
#include "effects/items/ReplaceTileWith.h"
#include "effects/items/SaveAfterTileAddedToBoard.h"
#include "effects/items/ShuffleTargetIntoDeck.h"
#include "effects/items/SpawnTileIntoBelt.h"
#include "effects/items/Tombstone.h"
#include "effects/items/TransformIntoQueen.h"
#include "effects/items/TransformIntoVadi.h"
#include "effects/items/Trap.h"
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
        Registry::Of<AmanitaEssence>("AmanitaEssence"),
        Registry::Of<AncientTome>("AncientTome"),
        Registry::Of<ApprenticeHat>("ApprenticeHat"),
        Registry::Of<ArchmagisAmulet>("ArchmagisAmulet"),
        Registry::Of<Blackjack>("Blackjack"),
        Registry::Of<BossRushDeckSize>("BossRushDeckSize"),
        Registry::Of<CaptainsCutlass>("CaptainsCutlass"),
        Registry::Of<CarryGoldBetweenRounds>("CarryGoldBetweenRounds"),
        Registry::Of<CombatKnife>("CombatKnife"),
        Registry::Of<Crowbar>("Crowbar"),
        Registry::Of<DartGun>("DartGun"),
        Registry::Of<DragonsGold>("DragonsGold"),
        Registry::Of<Drum>("Drum"),
        Registry::Of<EvenTheOdds>("EvenTheOdds"),
        Registry::Of<FilterRandomGeneratedTiles>("FilterRandomGeneratedTiles"),
        Registry::Of<Firecracker>("Firecracker"),
        Registry::Of<Firestarter>("Firestarter"),
        Registry::Of<FrostbiteCharm>("FrostbiteCharm"),
        Registry::Of<GoliathSlayer>("GoliathSlayer"),
        Registry::Of<GreatAxe>("GreatAxe"),
        Registry::Of<Hellfone>("Hellfone"),
        Registry::Of<HideTileSprite>("HideTileSprite"),
        Registry::Of<HolyGrenade>("HolyGrenade"),
        Registry::Of<IncreaseStartingMaxDeckSize>("IncreaseStartingMaxDeckSize"),
        Registry::Of<Longbow>("Longbow"),
        Registry::Of<MageHat>("MageHat"),
        Registry::Of<MisfitMask>("MisfitMask"),
        Registry::Of<ModifyGoldFromDefeatingEnemies>("ModifyGoldFromDefeatingEnemies"),
        Registry::Of<MysticEyepatch>("MysticEyepatch"),
        Registry::Of<OracleRod>("OracleRod"),
        Registry::Of<OverrideHero>("OverrideHero"),
        Registry::Of<PlagueMask>("PlagueMask"),
        Registry::Of<PlateArmor>("PlateArmor"),
        Registry::Of<PoisonPotion>("PoisonPotion"),
        Registry::Of<PrisonShank>("PrisonShank"),
        Registry::Of<ReduceBossHp>("ReduceBossHp"),
        Registry::Of<ReduceEnemyNumberInDeck>("ReduceEnemyNumberInDeck"),
        Registry::Of<RubyRing>("RubyRing"),
        Registry::Of<SetStartingDeck>("SetStartingDeck"),
        Registry::Of<ActionEffect>("ActionEffect"),
        Registry::Of<AcquireOnSpawn>("AcquireOnSpawn"),
        Registry::Of<AcquireThis>("AcquireThis"),
        Registry::Of<AddToTopOfDeck>("AddToTopOfDeck"),
        Registry::Of<ConjureTileIntoDeck>("ConjureTileIntoDeck"),
        Registry::Of<Cycle>("Cycle"),
        Registry::Of<EmptyDungeonDeck>("EmptyDungeonDeck"),
        Registry::Of<EscapeBattle>("EscapeBattle"),
        Registry::Of<ExhaustThis>("ExhaustThis"),
        Registry::Of<NotifyAboutToTransform>("NotifyAboutToTransform"),
        Registry::Of<NotifyTransformed>("NotifyTransformed"),
        Registry::Of<PushUp>("PushUp"),
        Registry::Of<PutTileInHand>("PutTileInHand"),
        Registry::Of<PutTileOnTopOfDeck>("PutTileOnTopOfDeck"),
        Registry::Of<RemoveAndPutBackIntoDeck>("RemoveAndPutBackIntoDeck"),
        Registry::Of<RemoveTarget>("RemoveTarget"),
        Registry::Of<RemoveThis>("RemoveThis"),
        Registry::Of<ReplaceTileWith>("ReplaceTileWith"),
        Registry::Of<SaveAfterTileAddedToBoard>("SaveAfterTileAddedToBoard"),
        Registry::Of<ShuffleTargetIntoDeck>("ShuffleTargetIntoDeck"),
        Registry::Of<SpawnTileIntoBelt>("SpawnTileIntoBelt"),
        Registry::Of<Tombstone>("Tombstone"),
        Registry::Of<TransformIntoQueen>("TransformIntoQueen"),
        Registry::Of<TransformIntoVadi>("TransformIntoVadi"),
        Registry::Of<Trap>("Trap"),
        Registry::Of<ActivateInBattleOnly>("ActivateInBattleOnly"),
        Registry::Of<AddAttack>("AddAttack"),
        Registry::Of<AddAttackToTarget>("AddAttackToTarget"),
        Registry::Of<AddAttackToThisTile>("AddAttackToThisTile"),
        Registry::Of<AddBlock>("AddBlock"),
        Registry::Of<AddCursesAtDungeonStart>("AddCursesAtDungeonStart"),
        Registry::Of<AddCompanionXp>("AddCompanionXp"),
        Registry::Of<AddDamageToAttack>("AddDamageToAttack"),
        Registry::Of<AddDirectDamage>("AddDirectDamage"),
        Registry::Of<AddEffectToTarget>("AddEffectToTarget"),
        Registry::Of<AddPassiveDamage>("AddPassiveDamage"),
        Registry::Of<AddThorns>("AddThorns"),
        Registry::Of<AfterAttacking>("AfterAttacking"),
        Registry::Of<ApplyBlockToThisTile>("ApplyBlockToThisTile"),
        Registry::Of<ApplyBuff>("ApplyBuff"),
        Registry::Of<ApplyDamageTo>("ApplyDamageTo"),
        Registry::Of<ApplyMultiple>("ApplyMultiple"),
        Registry::Of<ApplyNTimes>("ApplyNTimes"),
        Registry::Of<ApplyOncePerBattle>("ApplyOncePerBattle"),
        Registry::Of<ApplyStealthToHero>("ApplyStealthToHero"),
        Registry::Of<ApplySummonMinion>("ApplySummonMinion"),
        Registry::Of<ApplyToIncreaseTileDamage>("ApplyToIncreaseTileDamage"),
        Registry::Of<BaseAdjustPoison>("BaseAdjustPoison"),
        Registry::Of<BaseAttackModifier>("BaseAttackModifier"),
        Registry::Of<BaseCompanion>("BaseCompanion"),
        Registry::Of<BaseMinion>("BaseMinion"),
        Registry::Of<BattleRoundsToRecharge>("BattleRoundsToRecharge"),
        Registry::Of<BlockItemActivation>("BlockItemActivation"),
        Registry::Of<BossMaxHpBooster>("BossMaxHpBooster"),
        Registry::Of<Cardoso>("Cardoso"),
        Registry::Of<Collector>("Collector"),
        Registry::Of<Doom>("Doom"),
        Registry::Of<Dragon>("Dragon"),
        Registry::Of<Elmer>("Elmer"),
        Registry::Of<GatheringStorm>("GatheringStorm"),
        Registry::Of<Megaton>("Megaton"),
        Registry::Of<Shredder>("Shredder"),
        Registry::Of<Shuriken>("Shuriken"),
        Registry::Of<SinisterCharm>("SinisterCharm"),
        Registry::Of<SkeletonKey>("SkeletonKey"),
        Registry::Of<SkeletonKing>("SkeletonKing"),
        Registry::Of<SnowParka>("SnowParka"),
        Registry::Of<Snowshoes>("Snowshoes"),
        Registry::Of<SpellbenderBracers>("SpellbenderBracers"),
        Registry::Of<StoneOfSouls>("StoneOfSouls"),
        Registry::Of<ThiefsBelt>("ThiefsBelt"),
        Registry::Of<Tranquilizer>("Tranquilizer"),
        Registry::Of<TransmogPotion>("TransmogPotion"),
        Registry::Of<TrashCan>("TrashCan"),
        Registry::Of<TreasureChest>("TreasureChest"),
        Registry::Of<Voduvavo>("Voduvavo"),
        Registry::Of<ClericSpecial>("ClericSpecial"),
        Registry::Of<DefendedEffect>("DefendedEffect"),
        Registry::Of<Defender>("Defender"),
        Registry::Of<DestroyWhenArmorGone>("DestroyWhenArmorGone"),
        Registry::Of<Enrage>("Enrage"),
        Registry::Of<Flying>("Flying"),
        Registry::Of<Harpy>("Harpy"),
        Registry::Of<Ironbark>("Ironbark"),
        Registry::Of<OnMoveToBottomRowAction>("OnMoveToBottomRowAction"),
        Registry::Of<PackBonus>("PackBonus"),
        Registry::Of<PutTileInHandOnDeath>("PutTileInHandOnDeath"),
        Registry::Of<Rascal>("Rascal"),
        Registry::Of<Stealth>("Stealth"),
        Registry::Of<TownGuard>("TownGuard"),
        Registry::Of<TrashGolem>("TrashGolem"),
        Registry::Of<WeaponImmune>("WeaponImmune"),
        Registry::Of<BottomMostEnemies>("BottomMostEnemies"),
        Registry::Of<CanAcquireThisTile>("CanAcquireThisTile"),
        Registry::Of<CanActivateIf>("CanActivateIf"),
        Registry::Of<CanEquip>("CanEquip"),
        Registry::Of<CanThisTileActivateEffect>("CanThisTileActivateEffect"),
        Registry::Of<ConfirmationButtonCommon>("ConfirmationButtonCommon"),
        Registry::Of<CantEquipOtherItemsOfType>("CantEquipOtherItemsOfType"),
        Registry::Of<CantParry>("CantParry"),
        Registry::Of<CantUseInBattle>("CantUseInBattle"),
        Registry::Of<ChoosePerk>("ChoosePerk"),
        Registry::Of<ChooseRandom>("ChooseRandom"),
        Registry::Of<CloneTarget>("CloneTarget"),
        Registry::Of<ConditionTileActiveInBelt>("ConditionTileActiveInBelt"),
        Registry::Of<ConjureTileIntoDeckQuietly>("ConjureTileIntoDeckQuietly"),
        Registry::Of<CostReduction>("CostReduction"),
        Registry::Of<CursesOnBoard>("CursesOnBoard"),
        Registry::Of<DecreaseMaxHealth>("DecreaseMaxHealth"),
        Registry::Of<DefeatEnemiesToRecharge>("DefeatEnemiesToRecharge"),
        Registry::Of<DeselectThis>("DeselectThis"),
        Registry::Of<DirectDamage>("DirectDamage"),
        Registry::Of<DoubleCorruptionOnTarget>("DoubleCorruptionOnTarget"),
        Registry::Of<DraftCard>("DraftCard"),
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
        Registry::Of<GainPerkById>("GainPerkById"),
        Registry::Of<GhostKingProcessor>("GhostKingProcessor"),
        Registry::Of<GlobalStatListener>("GlobalStatListener"),
        Registry::Of<Heal>("Heal"),
        Registry::Of<HealOnUse>("HealOnUse"),
        Registry::Of<HealTarget>("HealTarget"),
        Registry::Of<HealthBonusOnAcquire>("HealthBonusOnAcquire"),
        Registry::Of<HideCompanionBelt>("HideCompanionBelt"),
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
        Registry::Of<IncreaseHeroMaxHp>("IncreaseHeroMaxHp"),
        Registry::Of<IncreaseMaxHpForTarget>("IncreaseMaxHpForTarget"),
        Registry::Of<IncreaseMinionAttackOnUse>("IncreaseMinionAttackOnUse"),
        Registry::Of<IsActiveInBelt>("IsActiveInBelt"),
        Registry::Of<Itchitaw>("Itchitaw"),
        Registry::Of<KillMonstersToRecharge>("KillMonstersToRecharge"),
        Registry::Of<LevelUpCompanion>("LevelUpCompanion"),
        Registry::Of<LevelUpFromDamage>("LevelUpFromDamage"),
        Registry::Of<Lifesteal>("Lifesteal"),
        Registry::Of<MakeCopy>("MakeCopy"),
        Registry::Of<MaxDeckSize>("MaxDeckSize"),
        Registry::Of<MaxHealth>("MaxHealth"),
        Registry::Of<MeltTile>("MeltTile"),
        Registry::Of<MinionAttackModifier>("MinionAttackModifier"),
        Registry::Of<MinionUseOnly>("MinionUseOnly"),
        Registry::Of<ModifyCost>("ModifyCost"),
        Registry::Of<ModifyDirectDamageEffect>("ModifyDirectDamageEffect"),
        Registry::Of<ModifyGoldFromDiscarding>("ModifyGoldFromDiscarding"),
        Registry::Of<ModifyHealthFromDiscarding>("ModifyHealthFromDiscarding"),
        Registry::Of<ModifyHealthOnAcquire>("ModifyHealthOnAcquire"),
        Registry::Of<ModifyHeroHealing>("ModifyHeroHealing"),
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
        Registry::Of<ReduceCostOfNextSummon>("ReduceCostOfNextSummon"),
        Registry::Of<ReduceSummonCost>("ReduceSummonCost"),
        Registry::Of<RepeatNTimes>("RepeatNTimes"),
        Registry::Of<ReplaceDeadMonsterWithTile>("ReplaceDeadMonsterWithTile"),
        Registry::Of<ReplacePerk>("ReplacePerk"),
        Registry::Of<ReplaceStartingPerk>("ReplaceStartingPerk"),
        Registry::Of<RequireConfirmationWithGoldCost>("RequireConfirmationWithGoldCost"),
        Registry::Of<RequireConfirmationWithHealthCost>("RequireConfirmationWithHealthCost"),
        Registry::Of<RequireTarget>("RequireTarget"),
        Registry::Of<RequiresConfirmation>("RequiresConfirmation"),
        Registry::Of<RequiresWeapon>("RequiresWeapon"),
        Registry::Of<RestoreDurability>("RestoreDurability"),
        Registry::Of<RestoreHealthToFull>("RestoreHealthToFull"),
        Registry::Of<ReviveCompanion>("ReviveCompanion"),
        Registry::Of<ScreenShake>("ScreenShake"),
        Registry::Of<Select>("Select"),
        Registry::Of<SelfDamage>("SelfDamage"),
        Registry::Of<SetCurrentEnemyAttackDamage>("SetCurrentEnemyAttackDamage"),
        Registry::Of<SetEnemyAttack>("SetEnemyAttack"),
        Registry::Of<SetHealth>("SetHealth"),
        Registry::Of<SetHeroHealthToMax>("SetHeroHealthToMax"),
        Registry::Of<SetPrimaryAttributeValue>("SetPrimaryAttributeValue"),
        Registry::Of<ShowFxOnHero>("ShowFxOnHero"),
        Registry::Of<ShowFxOnSelf>("ShowFxOnSelf"),
        Registry::Of<ShowFxOnTarget>("ShowFxOnTarget"),
        Registry::Of<ShowSpinningSpriteOnTarget>("ShowSpinningSpriteOnTarget"),
        Registry::Of<ShowSpinningSprites>("ShowSpinningSprites"),
        Registry::Of<SpawnTilesToRecharge>("SpawnTilesToRecharge"),
        Registry::Of<StartDungeonDamaged>("StartDungeonDamaged"),
        Registry::Of<SwapCurrentHealthWithTarget>("SwapCurrentHealthWithTarget"),
        Registry::Of<SyncPerkViewById>("SyncPerkViewById"),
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
        Registry::Of<TagTeam>("TagTeam"),
        Registry::Of<Thorns>("Thorns"),
        Registry::Of<TilesInSameRowAsTarget>("TilesInSameRowAsTarget"),
        Registry::Of<ToxicVault>("ToxicVault"),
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
        Registry::Of<Vido>("Vido"),
        Registry::Of<VoodooDoll>("VoodooDoll"),
        Registry::Of<Waggu>("Waggu"),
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
        Registry::Of<WitchesBroom>("WitchesBroom"),
        Registry::Of<BattlewornGauntlet>("BattlewornGauntlet"),
        Registry::Of<BloodyDagger>("BloodyDagger"),
        Registry::Of<BoneDagger>("BoneDagger"),
        Registry::Of<BrassKnuckles>("BrassKnuckles"),
        Registry::Of<BrigandArmor>("BrigandArmor"),
        Registry::Of<ButchersCleaver>("ButchersCleaver"),
        Registry::Of<ChillStaff>("ChillStaff"),
        Registry::Of<CrusaderClub>("CrusaderClub"),
        Registry::Of<DeathMask>("DeathMask"),
        Registry::Of<DeathblowKatana>("DeathblowKatana"),
        Registry::Of<DragonPaw>("DragonPaw"),
        Registry::Of<FoxMask>("FoxMask"),
        Registry::Of<GildedSai>("GildedSai"),
        Registry::Of<GregorysHammer>("GregorysHammer"),
        Registry::Of<HolyShield>("HolyShield"),
        Registry::Of<Icepick>("Icepick"),
        Registry::Of<IcicleDagger>("IcicleDagger"),
        Registry::Of<Lionguard>("Lionguard"),
        Registry::Of<LordsHelm>("LordsHelm"),
        Registry::Of<MageRobes>("MageRobes"),
        Registry::Of<MinersHat>("MinersHat"),
        Registry::Of<MonkeysPaw>("MonkeysPaw"),
        Registry::Of<MysticDagger>("MysticDagger"),
        Registry::Of<NinjaHeadband>("NinjaHeadband"),
        Registry::Of<OlafsBucketHelm>("OlafsBucketHelm"),
        Registry::Of<OniguardHelm>("OniguardHelm"),
        Registry::Of<PipeStaff>("PipeStaff"),
        Registry::Of<PlateHelmet>("PlateHelmet"),
        Registry::Of<PotionOfRehydration>("PotionOfRehydration"),
        Registry::Of<PyroGloves>("PyroGloves"),
        Registry::Of<RattlebonesCuirass>("RattlebonesCuirass"),
        Registry::Of<RoyalRapier>("RoyalRapier"),
        Registry::Of<Sharur>("Sharur"),
        Registry::Of<Smashgud>("Smashgud"),
        Registry::Of<Spear>("Spear"),
        Registry::Of<SpikedClub>("SpikedClub"),
        Registry::Of<SpikedShield>("SpikedShield"),
        Registry::Of<SunlightCuirass>("SunlightCuirass"),
        Registry::Of<Tentacle>("Tentacle"),
        Registry::Of<ThiefGlove>("ThiefGlove"),
        Registry::Of<VagabondBoots>("VagabondBoots"),
        Registry::Of<ViperSting>("ViperSting"),
    };
    return registry;
}

} // namespace game
