// The closed list of effect classes a save may hold. Every effect class has its entry here,
// tagged with its name; a new effect class adds one line.

#include "effects/abilities/EncyclopediaListener.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/abilities/achievements/AchievementListeners.h"
#include "effects/abilities/area/BladeDancer.h"
#include "effects/abilities/area/Blastwave.h"
#include "effects/abilities/area/Blizzard.h"
#include "effects/abilities/area/Cleave.h"
#include "effects/abilities/area/ElementalDestruction.h"
#include "effects/abilities/area/ExplosiveRunes.h"
#include "effects/abilities/area/LeechMana.h"
#include "effects/abilities/area/LightningStorm.h"
#include "effects/abilities/area/LightningStrike.h"
#include "effects/abilities/area/Plaguebringer.h"
#include "effects/abilities/area/SurgingFlame.h"
#include "effects/abilities/boosts/Frenzy.h"
#include "effects/abilities/boosts/Intimidate.h"
#include "effects/abilities/boosts/MightySwing.h"
#include "effects/abilities/boosts/NewMightySwing.h"
#include "effects/abilities/boosts/Retaliate.h"
#include "effects/abilities/boosts/Sharpen.h"
#include "effects/abilities/boosts/Shatter.h"
#include "effects/abilities/bosses/Cardoso.h"
#include "effects/abilities/bosses/Collector.h"
#include "effects/abilities/bosses/Doom.h"
#include "effects/abilities/bosses/Dragon.h"
#include "effects/abilities/bosses/Elmer.h"
#include "effects/abilities/bosses/GatheringStorm.h"
#include "effects/abilities/bosses/Megaton.h"
#include "effects/abilities/bosses/SkeletonKing.h"
#include "effects/abilities/bosses/Voduvavo.h"
#include "effects/abilities/classes/Fear.h"
#include "effects/abilities/classes/HanasProtection.h"
#include "effects/abilities/classes/HolyFury.h"
#include "effects/abilities/classes/Reload.h"
#include "effects/abilities/classes/Renounce.h"
#include "effects/abilities/classes/Repent.h"
#include "effects/abilities/classes/SoulSurvivor.h"
#include "effects/abilities/classes/Volley.h"
#include "effects/abilities/creation/Counterfeit.h"
#include "effects/abilities/creation/DualWield.h"
#include "effects/abilities/creation/Heist.h"
#include "effects/abilities/creation/HiddenBlades.h"
#include "effects/abilities/creation/Jumpstart.h"
#include "effects/abilities/creation/Meditate.h"
#include "effects/abilities/creation/Salvage.h"
#include "effects/abilities/creation/SleightOfHand.h"
#include "effects/abilities/curses/CurseOfGreed.h"
#include "effects/abilities/curses/CurseOfRadiation.h"
#include "effects/abilities/curses/CurseOfSilence.h"
#include "effects/abilities/curses/Fireball.h"
#include "effects/abilities/curses/Pacifism.h"
#include "effects/abilities/curses/Smite.h"
#include "effects/abilities/curses/Stupidity.h"
#include "effects/abilities/curses/Thrust.h"
#include "effects/abilities/curses/WeaponMaster.h"
#include "effects/abilities/defense/ArmorUp.h"
#include "effects/abilities/defense/BodySlam.h"
#include "effects/abilities/defense/DefensiveStance.h"
#include "effects/abilities/defense/Dodge.h"
#include "effects/abilities/defense/Hamstring.h"
#include "effects/abilities/defense/IceArmor.h"
#include "effects/abilities/defense/IronSkin.h"
#include "effects/abilities/defense/ManaShield.h"
#include "effects/abilities/defense/Parry.h"
#include "effects/abilities/dungeons/ConjureTileIntoDeckQuietly.h"
#include "effects/abilities/dungeons/GhostKingProcessor.h"
#include "effects/abilities/dungeons/Itchitaw.h"
#include "effects/abilities/dungeons/ToxicVault.h"
#include "effects/abilities/dungeons/Waggu.h"
#include "effects/abilities/modifiers/AcquireTile.h"
#include "effects/abilities/modifiers/AddGems.h"
#include "effects/abilities/modifiers/BossRushDeckSize.h"
#include "effects/abilities/modifiers/CarryGoldBetweenRounds.h"
#include "effects/abilities/modifiers/EndlessModeCore.h"
#include "effects/abilities/modifiers/EvenTheOdds.h"
#include "effects/abilities/modifiers/FilterRandomGeneratedTiles.h"
#include "effects/abilities/modifiers/HideTileSprite.h"
#include "effects/abilities/modifiers/IncreaseStartingMaxDeckSize.h"
#include "effects/abilities/modifiers/ModifyGoldFromDefeatingEnemies.h"
#include "effects/abilities/modifiers/OverrideHero.h"
#include "effects/abilities/modifiers/ReapersCurseEffect.h"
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
#include "effects/abilities/prestige/ModifyGemBonus.h"
#include "effects/abilities/prestige/ModifyHealthFromDiscarding.h"
#include "effects/abilities/prestige/ModifyShopCost.h"
#include "effects/abilities/prestige/MonsterMaxHpBooster.h"
#include "effects/abilities/prestige/StartDungeonDamaged.h"
#include "effects/abilities/recharging/BattleSong.h"
#include "effects/abilities/recharging/Disintegrate.h"
#include "effects/abilities/recharging/RageAbility.h"
#include "effects/abilities/recharging/Warmblooded.h"
#include "effects/abilities/reshuffle/Boast.h"
#include "effects/abilities/reshuffle/FalseAlarm.h"
#include "effects/abilities/reshuffle/GustOfWind.h"
#include "effects/abilities/reshuffle/Knockout.h"
#include "effects/abilities/reshuffle/Taunt.h"
#include "effects/abilities/reshuffle/Teleport.h"
#include "effects/abilities/stealth/Bounty.h"
#include "effects/abilities/stealth/Bribe.h"
#include "effects/abilities/stealth/Charge.h"
#include "effects/abilities/stealth/DesperatePrayer.h"
#include "effects/abilities/stealth/Hide.h"
#include "effects/abilities/stealth/NinjaTraining.h"
#include "effects/abilities/stealth/Pickpocket.h"
#include "effects/abilities/stealth/Vanish.h"
#include "effects/abilities/strikes/Backstab.h"
#include "effects/abilities/strikes/Cull.h"
#include "effects/abilities/strikes/Eviscerate.h"
#include "effects/abilities/strikes/Execute.h"
#include "effects/abilities/strikes/GutPunch.h"
#include "effects/abilities/strikes/Incinerate.h"
#include "effects/abilities/strikes/ShadowBolt.h"
#include "effects/abilities/strikes/Slam.h"
#include "effects/abilities/strikes/Slay.h"
#include "effects/abilities/strikes/SpiderBite.h"
#include "effects/abilities/strikes/Stab.h"
#include "effects/abilities/strikes/Zap.h"
#include "effects/base/TargetedAoeDamage.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/TriggerEffect.h"
#include "effects/base/composites/ActionEffect.h"
#include "effects/base/composites/ApplyMultiple.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/ChooseRandom.h"
#include "effects/base/composites/CloneTarget.h"
#include "effects/base/composites/DoMultipleTimes.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MakeCopy.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/OnlyThisTile.h"
#include "effects/base/composites/QueueTimeline.h"
#include "effects/base/composites/RepeatNTimes.h"
#include "effects/base/composites/Select.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfActiveUnitIsMinion.h"
#include "effects/base/conditions/IfAdjacent.h"
#include "effects/base/conditions/IfBattleIsAdjacent.h"
#include "effects/base/conditions/IfCharged.h"
#include "effects/base/conditions/IfDeckNotEmpty.h"
#include "effects/base/conditions/IfGreater.h"
#include "effects/base/conditions/IfInBattle.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/conditions/IfLess.h"
#include "effects/base/conditions/IfMinionFromTombstone.h"
#include "effects/base/conditions/IfOpponentHasBuff.h"
#include "effects/base/conditions/IfOpponentHasFullHealth.h"
#include "effects/base/conditions/IfOpponentIsNonBoss.h"
#include "effects/base/conditions/IfTargetIsAdjacent.h"
#include "effects/base/conditions/IfTargetIsMarked.h"
#include "effects/base/conditions/IfTargetIsTopRow.h"
#include "effects/base/conditions/IfTargetIsWeapon.h"
#include "effects/base/conditions/IfTargetNotDead.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/conditions/IfTileIsNotSpawned.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/conditions/IsActiveInBelt.h"
#include "effects/base/conditions/WhenHeroFullHealth.h"
#include "effects/base/selectors/BottomMostEnemies.h"
#include "effects/base/selectors/CursesOnBoard.h"
#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"
#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/selectors/TargetTypeAllAbilities.h"
#include "effects/base/selectors/TargetTypeAllCompanions.h"
#include "effects/base/selectors/TargetTypeAllItems.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeAllTiles.h"
#include "effects/base/selectors/TargetTypeAoe.h"
#include "effects/base/selectors/TargetTypeCompanions.h"
#include "effects/base/selectors/TargetTypeCurrentOpponent.h"
#include "effects/base/selectors/TargetTypeEnemiesNotInTopRow.h"
#include "effects/base/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"
#include "effects/base/selectors/TargetTypeFilter.h"
#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"
#include "effects/base/selectors/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"
#include "effects/base/selectors/TargetTypeTopRowOnly.h"
#include "effects/base/selectors/TargetTypeTraps.h"
#include "effects/base/selectors/TargetTypeUnmarkedEnemy.h"
#include "effects/base/selectors/TargetTypeVisibleMonsters.h"
#include "effects/base/selectors/TargetTypeVisibleMonstersTopDown.h"
#include "effects/base/selectors/TargetTypeWeapons.h"
#include "effects/base/selectors/TilesInSameRowAsTarget.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"
#include "effects/base/triggers/AfterAttacking.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/TriggerOnTargeted.h"
#include "effects/base/triggers/TriggerSummonMinion.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenAcquiredReplaceWithNew.h"
#include "effects/base/triggers/WhenBeforeAcquired.h"
#include "effects/base/triggers/WhenBeforeAttack.h"
#include "effects/base/triggers/WhenBuffAppliedToEnemy.h"
#include "effects/base/triggers/WhenBuffAppliedToHero.h"
#include "effects/base/triggers/WhenDepleted.h"
#include "effects/base/triggers/WhenDungeonCompleted.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/base/triggers/WhenEnterBattle.h"
#include "effects/base/triggers/WhenFatalDamage.h"
#include "effects/base/triggers/WhenFirstAttack.h"
#include "effects/base/triggers/WhenFleeing.h"
#include "effects/base/triggers/WhenGravityFinished.h"
#include "effects/base/triggers/WhenHeroAttacked.h"
#include "effects/base/triggers/WhenHeroBeganAttack.h"
#include "effects/base/triggers/WhenHeroHealed.h"
#include "effects/base/triggers/WhenMinionDies.h"
#include "effects/base/triggers/WhenMonsterDefeated.h"
#include "effects/base/triggers/WhenOtherTileInRowAcquired.h"
#include "effects/base/triggers/WhenOverheal.h"
#include "effects/base/triggers/WhenOverwhelmed.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenRunBegins.h"
#include "effects/base/triggers/WhenSlayTargetedEnemy.h"
#include "effects/base/triggers/WhenTakeDamage.h"
#include "effects/base/triggers/WhenTileAcquired.h"
#include "effects/base/triggers/WhenTileAddedToDungeon.h"
#include "effects/base/triggers/WhenTileDiscarded.h"
#include "effects/base/triggers/WhenTileExhausted.h"
#include "effects/base/triggers/WhenTileReplacedInInventory.h"
#include "effects/base/triggers/WhenTileUsedToTarget.h"
#include "effects/base/triggers/WhenTransform.h"
#include "effects/base/triggers/WhenTrapTriggered.h"
#include "effects/items/armor/ApprenticeHat.h"
#include "effects/items/armor/BattlewornGauntlet.h"
#include "effects/items/armor/BrigandArmor.h"
#include "effects/items/armor/DeathMask.h"
#include "effects/items/armor/FoxMask.h"
#include "effects/items/armor/HolyShield.h"
#include "effects/items/armor/Lionguard.h"
#include "effects/items/armor/LordsHelm.h"
#include "effects/items/armor/MageHat.h"
#include "effects/items/armor/MageRobes.h"
#include "effects/items/armor/MinersHat.h"
#include "effects/items/armor/MysticEyepatch.h"
#include "effects/items/armor/NinjaHeadband.h"
#include "effects/items/armor/OlafsBucketHelm.h"
#include "effects/items/armor/OniguardHelm.h"
#include "effects/items/armor/PlagueMask.h"
#include "effects/items/armor/PlateArmor.h"
#include "effects/items/armor/PlateHelmet.h"
#include "effects/items/armor/RattlebonesCuirass.h"
#include "effects/items/armor/SnowParka.h"
#include "effects/items/armor/Snowshoes.h"
#include "effects/items/armor/SpikedShield.h"
#include "effects/items/armor/SunlightCuirass.h"
#include "effects/items/armor/ThiefGlove.h"
#include "effects/items/armor/ThiefsBelt.h"
#include "effects/items/armor/VagabondBoots.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/AddAttackToTarget.h"
#include "effects/items/attack/AddAttackToThisTile.h"
#include "effects/items/attack/BaseAttackModifier.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/attack/IncreaseBaseAttackForTarget.h"
#include "effects/items/attack/PassiveBaseAttackIncrease.h"
#include "effects/items/attack/Quick.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/attack/UpdateHeroBaseAttack.h"
#include "effects/items/belt/AcquireOnSpawn.h"
#include "effects/items/belt/AcquireThis.h"
#include "effects/items/belt/CanAcquireThisTile.h"
#include "effects/items/belt/CanEquip.h"
#include "effects/items/belt/CantEquipOtherItemsOfType.h"
#include "effects/items/belt/DeselectThis.h"
#include "effects/items/belt/EscapeBattle.h"
#include "effects/items/belt/ExhaustThis.h"
#include "effects/items/belt/PutTileInHand.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/belt/Unique.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/block/ApplyBlockToThisTile.h"
#include "effects/items/block/CantParry.h"
#include "effects/items/board/AddToTopOfDeck.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/board/Cycle.h"
#include "effects/items/board/EmptyDungeonDeck.h"
#include "effects/items/board/PushUp.h"
#include "effects/items/board/PutTileOnTopOfDeck.h"
#include "effects/items/board/RemoveAndPutBackIntoDeck.h"
#include "effects/items/board/RemoveTarget.h"
#include "effects/items/board/RemoveThis.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/board/SaveAfterTileAddedToBoard.h"
#include "effects/items/board/ShuffleTargetIntoDeck.h"
#include "effects/items/companion/AddCompanionXp.h"
#include "effects/items/companion/BaseCompanion.h"
#include "effects/items/companion/HideCompanionBelt.h"
#include "effects/items/companion/LevelUpCompanion.h"
#include "effects/items/companion/LevelUpFromDamage.h"
#include "effects/items/companion/ReviveCompanion.h"
#include "effects/items/companion/Vido.h"
#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "effects/items/confirmation/RequireConfirmationWithGoldCost.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/confirmation/Veteran.h"
#include "effects/items/damage/AddDamageToAttack.h"
#include "effects/items/damage/AddDirectDamage.h"
#include "effects/items/damage/AddPassiveDamage.h"
#include "effects/items/damage/AddThorns.h"
#include "effects/items/damage/ApplyDamageTo.h"
#include "effects/items/damage/ApplyToIncreaseTileDamage.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/ModifyDirectDamageEffect.h"
#include "effects/items/damage/Piercing.h"
#include "effects/items/damage/SelfDamage.h"
#include "effects/items/damage/SetCurrentEnemyAttackDamage.h"
#include "effects/items/damage/SetEnemyAttack.h"
#include "effects/items/damage/Thorns.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/drafts/GainPerkById.h"
#include "effects/items/drafts/ReplacePerk.h"
#include "effects/items/drafts/ReplaceStartingPerk.h"
#include "effects/items/drafts/SyncPerkViewById.h"
#include "effects/items/forms/Tombstone.h"
#include "effects/items/forms/TransformIntoQueen.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "effects/items/forms/Trap.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/gold/GainCoinsOnUse.h"
#include "effects/items/gold/GainCoinsWhenAcquired.h"
#include "effects/items/gold/GainGemsOnAcquire.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/gold/ModifyCost.h"
#include "effects/items/gold/ModifyGoldFromDiscarding.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/healing/HealthBonusOnAcquire.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "effects/items/healing/IncreaseMaxHpForTarget.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/healing/MaxHealth.h"
#include "effects/items/healing/ModifyHealthOnAcquire.h"
#include "effects/items/healing/ModifyHeroHealing.h"
#include "effects/items/healing/RestoreHealthToFull.h"
#include "effects/items/healing/SetHealth.h"
#include "effects/items/healing/SetHeroHealthToMax.h"
#include "effects/items/healing/SwapCurrentHealthWithTarget.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/BaseMinion.h"
#include "effects/items/minions/IncreaseMinionAttackOnUse.h"
#include "effects/items/minions/MinionAttackModifier.h"
#include "effects/items/minions/MinionUseOnly.h"
#include "effects/items/minions/ReduceCostOfNextSummon.h"
#include "effects/items/minions/ReduceSummonCost.h"
#include "effects/items/minions/TagTeam.h"
#include "effects/items/presentation/HideView.h"
#include "effects/items/presentation/MeltTile.h"
#include "effects/items/presentation/NotifyAboutToTransform.h"
#include "effects/items/presentation/NotifyTileUsed.h"
#include "effects/items/presentation/NotifyTransformed.h"
#include "effects/items/presentation/OverwhelmedTextNotifier.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnBlock.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ScreenShake.h"
#include "effects/items/presentation/ShowFxOnHero.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSpriteOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/presentation/SilenceVelkin1Second.h"
#include "effects/items/presentation/SyncTileView.h"
#include "effects/items/presentation/SyncTopBar.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/DefeatEnemiesToRecharge.h"
#include "effects/items/recharge/KillMonstersToRecharge.h"
#include "effects/items/recharge/RechargeAllAbilities.h"
#include "effects/items/recharge/RechargeWhenMinionDies.h"
#include "effects/items/recharge/RechargeWhenOverheal.h"
#include "effects/items/recharge/RestoreDurability.h"
#include "effects/items/recharge/SpawnTilesToRecharge.h"
#include "effects/items/recharge/UnchargeThis.h"
#include "effects/items/recharge/UseAbilitiesToRecharge.h"
#include "effects/items/status/AddEffectToTarget.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/status/ApplyStealthToHero.h"
#include "effects/items/status/BaseAdjustPoison.h"
#include "effects/items/status/DoubleCorruptionOnTarget.h"
#include "effects/items/status/FrozenEffect.h"
#include "effects/items/status/GainBuffAtStartOfBattle.h"
#include "effects/items/status/GainBuffOnAcquire.h"
#include "effects/items/status/PoisonEffect.h"
#include "effects/items/status/WillApplyPoisonEffect.h"
#include "effects/items/trinkets/AmanitaEssence.h"
#include "effects/items/trinkets/AncientTome.h"
#include "effects/items/trinkets/ArchmagisAmulet.h"
#include "effects/items/trinkets/Blackjack.h"
#include "effects/items/trinkets/Crowbar.h"
#include "effects/items/trinkets/DartGun.h"
#include "effects/items/trinkets/DragonsGold.h"
#include "effects/items/trinkets/Drum.h"
#include "effects/items/trinkets/Firecracker.h"
#include "effects/items/trinkets/FrostbiteCharm.h"
#include "effects/items/trinkets/Hellfone.h"
#include "effects/items/trinkets/HolyGrenade.h"
#include "effects/items/trinkets/MisfitMask.h"
#include "effects/items/trinkets/MonkeysPaw.h"
#include "effects/items/trinkets/PoisonPotion.h"
#include "effects/items/trinkets/PotionOfRehydration.h"
#include "effects/items/trinkets/RubyRing.h"
#include "effects/items/trinkets/Shuriken.h"
#include "effects/items/trinkets/SinisterCharm.h"
#include "effects/items/trinkets/SkeletonKey.h"
#include "effects/items/trinkets/SpellbenderBracers.h"
#include "effects/items/trinkets/StoneOfSouls.h"
#include "effects/items/trinkets/Tranquilizer.h"
#include "effects/items/trinkets/TransmogPotion.h"
#include "effects/items/trinkets/TrashCan.h"
#include "effects/items/trinkets/TreasureChest.h"
#include "effects/items/trinkets/VoodooDoll.h"
#include "effects/items/trinkets/WishStrength.h"
#include "effects/items/trinkets/WitchesBroom.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/ApplyOncePerBattle.h"
#include "effects/items/usage/BlockItemActivation.h"
#include "effects/items/usage/CanActivateIf.h"
#include "effects/items/usage/CanThisTileActivateEffect.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "effects/items/usage/RequireTarget.h"
#include "effects/items/usage/RequiresWeapon.h"
#include "effects/items/usage/Untargetable.h"
#include "effects/items/weapons/BloodyDagger.h"
#include "effects/items/weapons/BoneDagger.h"
#include "effects/items/weapons/BrassKnuckles.h"
#include "effects/items/weapons/ButchersCleaver.h"
#include "effects/items/weapons/CaptainsCutlass.h"
#include "effects/items/weapons/ChillStaff.h"
#include "effects/items/weapons/CombatKnife.h"
#include "effects/items/weapons/CrusaderClub.h"
#include "effects/items/weapons/DeathblowKatana.h"
#include "effects/items/weapons/DragonPaw.h"
#include "effects/items/weapons/Firestarter.h"
#include "effects/items/weapons/GildedSai.h"
#include "effects/items/weapons/GoliathSlayer.h"
#include "effects/items/weapons/GreatAxe.h"
#include "effects/items/weapons/GregorysHammer.h"
#include "effects/items/weapons/Icepick.h"
#include "effects/items/weapons/IcicleDagger.h"
#include "effects/items/weapons/Longbow.h"
#include "effects/items/weapons/MysticDagger.h"
#include "effects/items/weapons/OracleRod.h"
#include "effects/items/weapons/PipeStaff.h"
#include "effects/items/weapons/PrisonShank.h"
#include "effects/items/weapons/PyroGloves.h"
#include "effects/items/weapons/RoyalRapier.h"
#include "effects/items/weapons/Sharur.h"
#include "effects/items/weapons/Shredder.h"
#include "effects/items/weapons/Smashgud.h"
#include "effects/items/weapons/Spear.h"
#include "effects/items/weapons/SpikedClub.h"
#include "effects/items/weapons/Tentacle.h"
#include "effects/items/weapons/ViperSting.h"
#include "effects/perks/AttackPerks.h"
#include "effects/perks/CombatPerks.h"
#include "effects/perks/DeckPerks.h"
#include "effects/perks/FormPerks.h"
#include "effects/sound/DuckAmbiences.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "effects/sound/FireAmbience.h"
#include "effects/sound/StopBossMusicOnDeath.h"
#include "effects/sound/VelkinSoundBoard.h"
#include "effects/tips/TipWatcher.h"
#include "engine/json/ObjectMapping.h"
#include "model/Effect.h"
#include "rules/DungeonUtil.h"
#include "rules/ScoreSubmitter.h"

namespace game
{

const engine::TypeRegistry<Effect>& SavedTypes(const Effect*)
{
    using Registry = engine::TypeRegistry<Effect>;
    static const Registry registry{
        Registry::Of<AchievementBossKill>("AchievementBossKill"),
        Registry::Of<AchievementGoodMedicine>("AchievementGoodMedicine"),
        Registry::Of<AchievementKnifeThroughButter>("AchievementKnifeThroughButter"),
        Registry::Of<AchievementLootHoarder>("AchievementLootHoarder"),
        Registry::Of<AchievementParry>("AchievementParry"),
        Registry::Of<AchievementPoisonEnemy>("AchievementPoisonEnemy"),
        Registry::Of<AchievementTutorialComplete>("AchievementTutorialComplete"),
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
        Registry::Of<DualGreatAxe>("DualGreatAxe"),
        Registry::Of<EndlessModeCore>("EndlessModeCore"),
        Registry::Of<EvenTheOdds>("EvenTheOdds"),
        Registry::Of<EveryDayImHustling>("EveryDayImHustling"),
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
        Registry::Of<LadyLancelot>("LadyLancelot"),
        Registry::Of<Longbow>("Longbow"),
        Registry::Of<LoyalCompanion>("LoyalCompanion"),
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
        Registry::Of<ReapersCurseEffect>("ReapersCurseEffect"),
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
        Registry::Of<ScoreSubmitter>("ScoreSubmitter"),
        Registry::Of<Shocking>("Shocking"),
        Registry::Of<ShuffleTargetIntoDeck>("ShuffleTargetIntoDeck"),
        Registry::Of<SleepMyChild>("SleepMyChild"),
        Registry::Of<SpawnTileIntoBelt>("SpawnTileIntoBelt"),
        Registry::Of<TheMightyVido>("TheMightyVido"),
        Registry::Of<TheOldSwitcheroo>("TheOldSwitcheroo"),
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
        Registry::Of<TrapperAchievement>("TrapperAchievement"),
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
        Registry::Of<FastAnimationsAmbienceControl>("FastAnimationsAmbienceControl"),
        Registry::Of<FireAmbience>("FireAmbience"),
        Registry::Of<TipWatcher>("TipWatcher"),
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
        Registry::Of<EncyclopediaListener>("EncyclopediaListener"),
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
        Registry::Of<ModifyGemBonus>("ModifyGemBonus"),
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
        Registry::Of<SilenceVelkin1Second>("SilenceVelkin1Second"),
        Registry::Of<VelkinSoundBoard::VelkinVoMonsterDefeated>(
            "VelkinSoundBoard.VelkinVoMonsterDefeated"),
        Registry::Of<VelkinSoundBoard::VelkinVoTileAcquired>(
            "VelkinSoundBoard.VelkinVoTileAcquired"),
        Registry::Of<VelkinSoundBoard::VelkinVoFlee>("VelkinSoundBoard.VelkinVoFlee"),
        Registry::Of<VelkinSoundBoard::VelkinVoInitiateBattle>(
            "VelkinSoundBoard.VelkinVoInitiateBattle"),
        Registry::Of<VelkinSoundBoard::VelkinVoHealed>("VelkinSoundBoard.VelkinVoHealed"),
        Registry::Of<VelkinSoundBoard::VelkinVoPlayerDefeated>(
            "VelkinSoundBoard.VelkinVoPlayerDefeated"),
        Registry::Of<VelkinSoundBoard::VelkinVoDungeonStarted>(
            "VelkinSoundBoard.VelkinVoDungeonStarted"),
        Registry::Of<VelkinSoundBoard::VelkinVoQuestContinued>(
            "VelkinSoundBoard.VelkinVoQuestContinued"),
        Registry::Of<VelkinSoundBoard::VelkinVoEnteredShop>("VelkinSoundBoard.VelkinVoEnteredShop"),
        Registry::Of<VelkinSoundBoard::VelkinVoBuyTileInShop>(
            "VelkinSoundBoard.VelkinVoBuyTileInShop"),
        Registry::Of<VelkinSoundBoard::VelkinVoVisitChooseHero>(
            "VelkinSoundBoard.VelkinVoVisitChooseHero"),
        Registry::Of<VelkinSoundBoard::VelkinVoChooseHero>("VelkinSoundBoard.VelkinVoChooseHero"),
        Registry::Of<VelkinSoundBoard::VelkinVoErrorUiShown>(
            "VelkinSoundBoard.VelkinVoErrorUiShown"),
        Registry::Of<VelkinSoundBoard::VelkinVoChooseTreasure>(
            "VelkinSoundBoard.VelkinVoChooseTreasure"),
        Registry::Of<VelkinSoundBoard::VelkinVoChoosePerk>("VelkinSoundBoard.VelkinVoChoosePerk"),
        Registry::Of<VelkinSoundBoard::VelkinVoDungeonVictorious>(
            "VelkinSoundBoard.VelkinVoDungeonVictorious"),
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
        // Saved under the name the selector had before.
        Registry::Of<TargetedEffect::TargetTypeSpecificTileType>(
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
        Registry::Of<WhatsYoursIsMine>("WhatsYoursIsMine"),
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
        Registry::Of<Cull>("Cull"),
        Registry::Of<Execute>("Execute"),
        Registry::Of<Slay>("Slay"),
        Registry::Of<Slam>("Slam"),
        Registry::Of<GutPunch>("GutPunch"),
        Registry::Of<ShadowBolt>("ShadowBolt"),
        Registry::Of<Incinerate>("Incinerate"),
        Registry::Of<Backstab>("Backstab"),
        Registry::Of<Zap>("Zap"),
        Registry::Of<SpiderBite>("SpiderBite"),
        Registry::Of<Stab>("Stab"),
        Registry::Of<Eviscerate>("Eviscerate"),
        Registry::Of<LeechMana>("LeechMana"),
        Registry::Of<LightningStrike>("LightningStrike"),
        Registry::Of<Plaguebringer>("Plaguebringer"),
        Registry::Of<ExplosiveRunes>("ExplosiveRunes"),
        Registry::Of<SurgingFlame>("SurgingFlame"),
        Registry::Of<LightningStorm>("LightningStorm"),
        Registry::Of<Cleave>("Cleave"),
        Registry::Of<BladeDancer>("BladeDancer"),
        Registry::Of<Blastwave>("Blastwave"),
        Registry::Of<Blizzard>("Blizzard"),
        Registry::Of<ElementalDestruction>("ElementalDestruction"),
        Registry::Of<Disintegrate>("Disintegrate"),
        Registry::Of<RageAbility>("RageAbility"),
        Registry::Of<BattleSong>("BattleSong"),
        Registry::Of<Warmblooded>("Warmblooded"),
        Registry::Of<Taunt>("Taunt"),
        Registry::Of<FalseAlarm>("FalseAlarm"),
        Registry::Of<Teleport>("Teleport"),
        Registry::Of<Knockout>("Knockout"),
        Registry::Of<GustOfWind>("GustOfWind"),
        Registry::Of<Boast>("Boast"),
        Registry::Of<NewMightySwing>("NewMightySwing"),
        Registry::Of<MightySwing>("MightySwing"),
        Registry::Of<Shatter>("Shatter"),
        Registry::Of<Retaliate>("Retaliate"),
        Registry::Of<Intimidate>("Intimidate"),
        Registry::Of<Frenzy>("Frenzy"),
        Registry::Of<Sharpen>("Sharpen"),
        Registry::Of<DefensiveStance>("DefensiveStance"),
        Registry::Of<IronSkin>("IronSkin"),
        Registry::Of<IceArmor>("IceArmor"),
        Registry::Of<Parry>("Parry"),
        Registry::Of<ManaShield>("ManaShield"),
        Registry::Of<BodySlam>("BodySlam"),
        Registry::Of<ArmorUp>("ArmorUp"),
        Registry::Of<Dodge>("Dodge"),
        Registry::Of<Hamstring>("Hamstring"),
        Registry::Of<Jumpstart>("Jumpstart"),
        Registry::Of<HiddenBlades>("HiddenBlades"),
        Registry::Of<Counterfeit>("Counterfeit"),
        Registry::Of<SleightOfHand>("SleightOfHand"),
        Registry::Of<DualWield>("DualWield"),
        Registry::Of<Heist>("Heist"),
        Registry::Of<Salvage>("Salvage"),
        Registry::Of<Meditate>("Meditate"),
        Registry::Of<Hide>("Hide"),
        Registry::Of<Vanish>("Vanish"),
        Registry::Of<NinjaTraining>("NinjaTraining"),
        Registry::Of<Pickpocket>("Pickpocket"),
        Registry::Of<Bounty>("Bounty"),
        Registry::Of<DesperatePrayer>("DesperatePrayer"),
        Registry::Of<Bribe>("Bribe"),
        Registry::Of<Charge>("Charge"),
        Registry::Of<HanasProtection>("HanasProtection"),
        Registry::Of<HolyFury>("HolyFury"),
        Registry::Of<Renounce>("Renounce"),
        Registry::Of<Repent>("Repent"),
        Registry::Of<Reload>("Reload"),
        Registry::Of<Volley>("Volley"),
        Registry::Of<SoulSurvivor>("SoulSurvivor"),
        Registry::Of<Fear>("Fear"),
        Registry::Of<CurseOfRadiation>("CurseOfRadiation"),
        Registry::Of<CurseOfSilence>("CurseOfSilence"),
        Registry::Of<CurseOfGreed>("CurseOfGreed"),
        Registry::Of<Stupidity>("Stupidity"),
        Registry::Of<Pacifism>("Pacifism"),
        Registry::Of<Fireball>("Fireball"),
        Registry::Of<Smite>("Smite"),
        Registry::Of<Thrust>("Thrust"),
        Registry::Of<WeaponMaster>("WeaponMaster"),
        Registry::Of<Bandit>("Bandit"),
        Registry::Of<Beggar>("Beggar"),
        Registry::Of<Cannibal>("Cannibal"),
        Registry::Of<Crafty>("Crafty"),
        Registry::Of<Elementalist>("Elementalist"),
        Registry::Of<Giantslayer>("Giantslayer"),
        Registry::Of<Greedy>("Greedy"),
        Registry::Of<Judicator>("Judicator"),
        Registry::Of<MartialArtist>("MartialArtist"),
        Registry::Of<PackRat>("PackRat"),
        Registry::Of<Privileged>("Privileged"),
        Registry::Of<Reaper>("Reaper"),
        Registry::Of<Scrapper>("Scrapper"),
        Registry::Of<SneakyProcessor>("SneakyProcessor"),
        Registry::Of<Valiant>("Valiant"),
        Registry::Of<Warmonger>("Warmonger"),
        Registry::Of<Stabby>("Stabby"),
        Registry::Of<Anarchist>("Anarchist"),
        Registry::Of<Berserker>("Berserker"),
        Registry::Of<Thorny>("Thorny"),
        Registry::Of<Cautious>("Cautious"),
        Registry::Of<Hornet>("Hornet"),
        Registry::Of<Chill>("Chill"),
        Registry::Of<Toxic>("Toxic"),
        Registry::Of<Radioactive>("Radioactive"),
        Registry::Of<Ghostly>("Ghostly"),
        Registry::Of<Riffraff>("Riffraff"),
        Registry::Of<ScaredyCat>("ScaredyCat"),
        Registry::Of<Alchemist>("Alchemist"),
        Registry::Of<Champion>("Champion"),
        Registry::Of<StreetRat>("StreetRat"),
        Registry::Of<RiffRaff2>("RiffRaff2"),
        Registry::Of<Balanced>("Balanced"),
        Registry::Of<OneArmed>("OneArmed"),
        Registry::Of<Intelligent>("Intelligent"),
        Registry::Of<Jester>("Jester"),
        Registry::Of<Miner>("Miner"),
        Registry::Of<Brewer>("Brewer"),
        Registry::Of<Poet>("Poet"),
        Registry::Of<Savage>("Savage"),
        Registry::Of<Forester>("Forester"),
        Registry::Of<Tinker>("Tinker"),
        Registry::Of<Sturdy>("Sturdy"),
        Registry::Of<Blessed>("Blessed"),
        Registry::Of<Arcanist>("Arcanist"),
        Registry::Of<Priestess>("Priestess"),
        Registry::Of<Queen>("Queen"),
        Registry::Of<Necrodude>("Necrodude"),
    };
    return registry;
}

} // namespace game
