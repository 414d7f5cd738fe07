// The priest's own cards: the abilities that switch her between her light and shadow forms, the
// items that count, convert and feed on curses, blessings and corruption, and the curses and
// blessings of her block.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "content/ItemBuilder.h"
#include "content/TileFactory.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/abilities/classes/HanasProtection.h"
#include "effects/abilities/classes/HolyFury.h"
#include "effects/abilities/classes/Renounce.h"
#include "effects/abilities/classes/Repent.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/composites/CloneTarget.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/OnlyThisTile.h"
#include "effects/base/composites/Select.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/conditions/IfAdjacent.h"
#include "effects/base/conditions/IfBattleIsAdjacent.h"
#include "effects/base/conditions/IfCharged.h"
#include "effects/base/conditions/IfGreater.h"
#include "effects/base/conditions/IfInBattle.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/conditions/IfOpponentHasBuff.h"
#include "effects/base/conditions/IfOpponentHasFullHealth.h"
#include "effects/base/conditions/IfTargetIsAdjacent.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/conditions/IsActiveInBelt.h"
#include "effects/base/filters/AbilityOnly.h"
#include "effects/base/filters/BlessingFilter.h"
#include "effects/base/filters/CurseTileFilter.h"
#include "effects/base/filters/TileCostFilterLessThanOrEqual.h"
#include "effects/base/filters/WeaponsOnly.h"
#include "effects/base/providers/BlessingCount.h"
#include "effects/base/providers/CanRepentProvider.h"
#include "effects/base/providers/ConditionalConstant.h"
#include "effects/base/providers/CurrentOpponent.h"
#include "effects/base/providers/CurseCount.h"
#include "effects/base/providers/IProvidesValue.h"
#include "effects/base/providers/IfHasPerk.h"
#include "effects/base/providers/IfOverwhelmed.h"
#include "effects/base/providers/IfValueGreater.h"
#include "effects/base/providers/IsFullHealthProvider.h"
#include "effects/base/providers/Multiplier.h"
#include "effects/base/providers/RandomBlessing.h"
#include "effects/base/providers/RandomCurseProvider.h"
#include "effects/base/providers/Subtraction.h"
#include "effects/base/providers/TotalBlockProvider.h"
#include "effects/base/providers/TotalCorruptedEnemyCount.h"
#include "effects/base/selectors/CursesOnBoard.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeAoe.h"
#include "effects/base/selectors/TargetTypeCurrentOpponent.h"
#include "effects/base/selectors/TargetTypeFilter.h"
#include "effects/base/selectors/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/TargetTypeVisibleMonsters.h"
#include "effects/base/triggers/TriggerDefeatEnemy.h"
#include "effects/base/triggers/TriggerOnTargeted.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/base/triggers/WhenAcquiredReplaceWithNew.h"
#include "effects/base/triggers/WhenBeforeAcquired.h"
#include "effects/base/triggers/WhenDepleted.h"
#include "effects/base/triggers/WhenHeroAttacked.h"
#include "effects/base/triggers/WhenHeroBeganAttack.h"
#include "effects/base/triggers/WhenOverheal.h"
#include "effects/base/triggers/WhenParry.h"
#include "effects/base/triggers/WhenTileAcquired.h"
#include "effects/base/triggers/WhenTileAddedToDungeon.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/attack/AddAttackToTarget.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/belt/CanEquip.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/board/EmptyDungeonDeck.h"
#include "effects/items/board/RemoveTarget.h"
#include "effects/items/board/RemoveThis.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/AddPassiveDamage.h"
#include "effects/items/damage/ApplyToIncreaseTileDamage.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/damage/Piercing.h"
#include "effects/items/damage/SelfDamage.h"
#include "effects/items/damage/Thorns.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/forms/TransformIntoQueen.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/gold/ModifyGoldFromDiscarding.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/healing/HealthBonusOnAcquire.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/healing/ModifyHeroHealing.h"
#include "effects/items/healing/RestoreHealthToFull.h"
#include "effects/items/presentation/NotifyTileUsed.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ScreenShake.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSpriteOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/presentation/SilenceVelkin1Second.h"
#include "effects/items/presentation/SyncTileView.h"
#include "effects/items/presentation/SyncTopBar.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/RechargeWhenOverheal.h"
#include "effects/items/recharge/UnchargeThis.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/status/DoubleCorruptionOnTarget.h"
#include "effects/items/trinkets/MonkeysPaw.h"
#include "effects/items/usage/ActivateInBattleOnly.h"
#include "effects/items/usage/CanThisTileActivateEffect.h"
#include "effects/items/usage/RequireTarget.h"
#include "effects/items/usage/Untargetable.h"
#include "effects/items/weapons/Sharur.h"
#include "model/DamageType.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"
#include "model/TileFilter.h"
#include "rules/Numbers.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"
#include "text/strings/Items.h"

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

using AbilityTexts = StringResource::Abilities;
using ItemTexts = StringResource::Items;
using Effects = std::vector<std::shared_ptr<Effect>>;
using Tint = Colors::Ability::BackgroundTint;

constexpr int NEVER_BOUGHT = -1;
constexpr float CONJURE_DELAY = 0.1F;
constexpr int RENOUNCE_HEAL = 3;
constexpr int PACIFISM_OVERHEALS = 2;
constexpr int VIGILANCE_BLOCK = 3;
// Buff levels count from zero: level 5 is a corruption of 6.
constexpr int CORRUPTING_TOUCH_LEVEL = 5;
constexpr int HOLY_STRIKE_ATTACK = 4;
constexpr int HOLY_STRIKE_LIFESTEAL = 4;
constexpr int PERSERVERANCE_BLOCK = 8;
constexpr int BLINDING_LIGHT_ROUNDS = 3;
constexpr int HANAS_FURY_CORRUPTION_LEVEL = 2;
constexpr int ENLIGHTEN_ATTACK = 2;
constexpr int SHADOWBURN_DAMAGE = 6;
constexpr int SHADOWBURN_SELF_DAMAGE = 2;
constexpr int DEVOTION_BLESSINGS = 3;
constexpr int TEMPTATION_CURSES = 3;
constexpr float TEMPTATION_DELAY = 0.05F;
constexpr int MARTYRS_RENOUNCES = 3;
constexpr int ILL_OMENS_LEVEL = 4;
constexpr int MINOR_MIRACLE_HEAL = 6;
constexpr int PURGE_HEAL = 4;
constexpr int FLASH_HEAL = 4;
constexpr int FLASH_HEAL_ON_ARRIVAL = 2;

constexpr int GRAIL_BASE_PRICE = 25;
constexpr int GRAIL_DISCOUNT_PER_CORRUPTED = 3;
constexpr int JUDGMENT_ATTACK = 6;
constexpr int JUDGMENT_CURSES = 5;
constexpr int HOLY_SYMBOL_DAMAGE = 2;
constexpr int HOLY_SYMBOL_REPENT_DAMAGE = 4;
constexpr int MOONSHINE_HEAL = 4;
constexpr int SHARUR_ATTACK = 2;
constexpr int ROSARY_PER_CURSE = 2;
constexpr int DEMONIC_CHEST_MAX_COST = 2;
constexpr int LEECH_ATTACK = 3;
constexpr int LEECH_LIFESTEAL = 4;
constexpr int PAW_ATTACK = 4;
constexpr int SERAPHIM_HEAL = 5;
constexpr int MAUL_ATTACK = 4;
constexpr int MAUL_FULL_HEALTH_BONUS = 4;
constexpr int CUIRASS_BLOCK = 6;
constexpr int CUIRASS_CORRUPTION_LEVEL = 3;
constexpr int BULWARK_BLOCK = 7;
constexpr int BULWARK_POISON_LEVEL = 2;
constexpr int OPULENT_ATTACK = 4;
constexpr int INQUISITOR_ATTACK = 4;
constexpr int INQUISITOR_LIFESTEAL = 3;
constexpr int BAT_KING_BLOCK = 6;
constexpr int TORCH_ATTACK = 4;
constexpr int BATTLESTAFF_ATTACK = 4;
constexpr int RELIC_CORRUPTION_LEVEL = 2;

constexpr int WEAKNESS_PENALTY = 1;
constexpr int TONGUES_PRICE = 2;
constexpr int MIGHT_BONUS = 1;
constexpr int HEALTH_BLESSING_HEAL = 4;
constexpr int NO_DISCARD_GOLD = -99;

std::shared_ptr<Effect> Multi(Effects effects)
{
    return std::make_shared<MultiEffect>(std::move(effects));
}

std::shared_ptr<Effect> OnAcquired(std::shared_ptr<Effect> effect)
{
    return std::make_shared<TriggerThisAcquired>(std::move(effect));
}

// Taken, or spawned straight into the belt: the hook the priest's instants answer.
std::shared_ptr<Effect> WhenThisTaken(std::shared_ptr<Effect> effect)
{
    return std::make_shared<WhenTileAcquired>(std::make_shared<IfThisTile>(std::move(effect)),
                                              true);
}

std::shared_ptr<Effect> OnRow(std::shared_ptr<Effect> effect)
{
    return std::make_shared<Select>(std::make_shared<EnemiesInSameRowAsTarget>())
        ->AndApply(std::move(effect));
}

std::shared_ptr<Effect> ConjureById(const char* id, int quantity, float delay, bool independent)
{
    return std::make_shared<ConjureTileIntoDeck>(id, nullptr, quantity, delay, independent, false);
}

std::shared_ptr<Effect> ConjureMatching(std::shared_ptr<TileFilter> filter, int quantity,
                                        float delay, bool independent)
{
    return std::make_shared<ConjureTileIntoDeck>("", std::move(filter), quantity, delay,
                                                 independent, false);
}

std::shared_ptr<IProvidesValue<int>> GrailPrice()
{
    return std::make_shared<Subtraction>(
        GRAIL_BASE_PRICE,
        std::make_shared<Multiplier>(GRAIL_DISCOUNT_PER_CORRUPTED,
                                     std::make_shared<TotalCorruptedEnemyCount>()));
}

std::shared_ptr<IProvidesValue<int>> HolySymbolDamage()
{
    return std::make_shared<ConditionalConstant>(HOLY_SYMBOL_DAMAGE, HOLY_SYMBOL_REPENT_DAMAGE,
                                                 std::make_shared<CanRepentProvider>());
}

AbilityBuilder PriestAbility(const char* id, int cost, const char* sprite, engine::Color tint)
{
    AbilityBuilder builder(id);
    builder.Cost(cost).Sprite(sprite).Tint(tint);
    return builder;
}

ItemBuilder PriestItem(const char* id, ItemType type, int cost, int durability, const char* sprite)
{
    ItemBuilder builder(id);
    builder.Type(type).Cost(cost).Durability(durability).Sprite(sprite);
    return builder;
}

// The text links to the shadow form's perk by the mock tile that shows it.
std::shared_ptr<Tile> RenounceTile()
{
    std::shared_ptr<Tile> tile =
        PriestAbility("Renounce", 0, AbilityAssetLoader::RenounceLight, Tint::DemonicPurple)
            .Attribute(PrimaryAttributeType::Heal)
            .Instant()
            .Texts(AbilityTexts::Renounce, nullptr, &AbilityTexts::RenounceFlavor)
            .AddEffect(std::make_shared<Renounce>())
            .Build();
    const std::shared_ptr<Tile> queen = TileFactory::PerkMockTile("Queen");
    const std::string queenId = "PerkQueen";
    tile->Description = StringResource::Format(AbilityTexts::RenounceDescription, RENOUNCE_HEAL,
                                               queenId, queen != nullptr ? queen->Name : "");
    return tile;
}

std::shared_ptr<Tile> RenounceLight()
{
    return PriestAbility("RenounceLight", 1, AbilityAssetLoader::RenounceLight, Tint::DemonicPurple)
        .Instant()
        .Texts(AbilityTexts::RenounceLight, &AbilityTexts::RenounceLightDescription, nullptr)
        .AddEffect(OnAcquired(Multi({std::make_shared<TransformIntoQueen>(),
                                     ConjureById("RenounceDarkness", 1, CONJURE_DELAY, false)})))
        .Build();
}

std::shared_ptr<Tile> RenounceDarkness()
{
    return PriestAbility("RenounceDarkness", 1, AbilityAssetLoader::RenounceDarkness,
                         Tint::HolyYellow)
        .Instant()
        .Texts(AbilityTexts::RenounceDarkness, &AbilityTexts::RenounceDarknessDescription, nullptr)
        .AddEffect(OnAcquired(Multi({std::make_shared<TransformIntoVadi>(),
                                     ConjureById("RenounceLight", 1, CONJURE_DELAY, false)})))
        .Build();
}

std::shared_ptr<Tile> HolyFuryTile()
{
    return PriestAbility("HolyFury", 2, AbilityAssetLoader::HanasFury, Tint::HolyYellow)
        .Instant()
        .Texts(AbilityTexts::HolyFury, &AbilityTexts::HolyFuryDescription,
               &AbilityTexts::HolyFuryFlavor)
        .AddEffect(OnAcquired(
            Multi({std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF),
                   std::make_shared<TransformIntoVadi>(), std::make_shared<HolyFury>()})))
        .Build();
}

std::shared_ptr<Tile> Ascendance()
{
    return PriestAbility("Ascendance", 6, AbilityAssetLoader::Ascendance, Tint::HolyYellow)
        .Instant()
        .Texts(AbilityTexts::Ascendance, &AbilityTexts::AscendanceDescription,
               &AbilityTexts::AscendanceFlavor)
        .AddEffect(std::make_shared<CostReduction>(
            std::make_shared<Multiplier>(1, std::make_shared<BlessingCount>())))
        .AddEffect(
            OnAcquired(Multi({std::make_shared<PlaySoundOnUse>(Sounds::INCREASE_BASE_HEALTH),
                              std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF),
                              std::make_shared<Flex>(), std::make_shared<IncreaseHeroMaxHp>(1)})))
        .Build();
}

std::shared_ptr<Tile> Pacifism()
{
    return PriestAbility("Pacifism", 3, AbilityAssetLoader::Pacifism, Tint::HolyYellow)
        .Durability(Numbers::INFINITE)
        .Texts(AbilityTexts::Pacifism, &AbilityTexts::PacifismDescription,
               &AbilityTexts::PacifismFlavor, {PACIFISM_OVERHEALS})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeNonBossMonsters>())
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::COMBAT_SPELL_HOLY_ATK))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::SMITE))
        .AddEffect(std::make_shared<RemoveTarget>())
        .AddEffect(std::make_shared<RechargeWhenOverheal>(PACIFISM_OVERHEALS))
        .Build();
}

std::shared_ptr<Tile> Vigilance()
{
    return PriestAbility("Vigilance", 2, AbilityAssetLoader::Vigliance, Tint::BlockPurple)
        .Attribute(PrimaryAttributeType::Armor)
        .Durability(Numbers::INFINITE)
        .Texts(AbilityTexts::Vigilant, &AbilityTexts::VigilantDescription,
               &AbilityTexts::VigilantFlavor, {VIGILANCE_BLOCK})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<ApplyBuff>("TempBlockBuff", VIGILANCE_BLOCK, true))
        .AddEffect(std::make_shared<ActivateInBattleOnly>())
        .AddEffect(std::make_shared<CanThisTileActivateEffect>(
            std::make_shared<CanRepentProvider>(), StringResource::Errors::RepentNoCurses))
        .AddEffect(std::make_shared<Repent>())
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(VIGILANCE_BLOCK))
        .Build();
}

std::shared_ptr<Tile> CorruptingTouch()
{
    return PriestAbility("CorruptingTouch", 1, AbilityAssetLoader::CorruptingTouch,
                         Tint::DemonicPurple)
        .Texts(AbilityTexts::CorruptingTouch, &AbilityTexts::CorruptingTouchDescription,
               &AbilityTexts::CorruptingTouchFlavor, {CORRUPTING_TOUCH_LEVEL + 1})
        .AddEffect(WhenThisTaken(std::make_shared<TransformIntoQueen>()))
        .AddEffect(std::make_shared<WhenHeroBeganAttack>(
            std::make_shared<ApplyBuff>("Corrupted", CORRUPTING_TOUCH_LEVEL, false)))
        .AddEffect(std::make_shared<Piercing>())
        .Build();
}

std::shared_ptr<Tile> HolyStrike()
{
    return PriestAbility("HolyStrike", 1, AbilityAssetLoader::HolyStrike, Tint::AttackYellow)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(AbilityTexts::HolyStrike, &AbilityTexts::HolyStrikeDescription,
               &AbilityTexts::HolyStrikeFlavor, {HOLY_STRIKE_ATTACK, HOLY_STRIKE_LIFESTEAL})
        .AddEffect(std::make_shared<AddAttack>(HOLY_STRIKE_ATTACK))
        .AddEffect(std::make_shared<Lifesteal>(HOLY_STRIKE_LIFESTEAL))
        .Build();
}

std::shared_ptr<Tile> Perserverance()
{
    return PriestAbility("Perserverance", 1, AbilityAssetLoader::Perserverance, Tint::BlockPurple)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(AbilityTexts::Perserverance, &AbilityTexts::PerserveranceDescription,
               &AbilityTexts::PerserveranceFlavor, {PERSERVERANCE_BLOCK})
        .AddEffect(std::make_shared<AddBlock>(PERSERVERANCE_BLOCK))
        .AddEffect(std::make_shared<WhenDepleted>(
            std::make_shared<IfThisTile>(std::make_shared<ApplyBuff>("Regenerate", 0, true))))
        .AddEffect(std::make_shared<CostReduction>(
            std::make_shared<ConditionalConstant>(0, 1, std::make_shared<IfOverwhelmed>())))
        .Build();
}

std::shared_ptr<Tile> BlindingLight()
{
    return PriestAbility("BlindingLight", 2, AbilityAssetLoader::BlindingLight, Tint::BlockPurple)
        .Durability(Numbers::INFINITE)
        .Texts(AbilityTexts::BlindingLight, &AbilityTexts::BlindingLightDescription,
               &AbilityTexts::BlindingLightFlavor, {BLINDING_LIGHT_ROUNDS})
        .AddEffect(std::make_shared<WhenOverheal>(
            std::make_shared<IfInBattle>(std::make_shared<IfCharged>(Multi(
                {std::make_shared<ApplyBuff>("Stunned", 0, false)
                     ->WithTarget(std::make_shared<ValueProvider::CurrentOpponent>()),
                 std::make_shared<ShowFxOnTarget>(
                     EffectsAssets::SMITE, std::make_shared<ValueProvider::CurrentOpponent>()),
                 std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_ATK),
                 std::make_shared<UnchargeThis>()})))))
        .AddEffect(std::make_shared<BattleRoundsToRecharge>(BLINDING_LIGHT_ROUNDS))
        .Build();
}

std::shared_ptr<Tile> HanasFury()
{
    return PriestAbility("HanasFury", 0, AbilityAssetLoader::HanasFury, Tint::DemonicPurple)
        .NotInEncyclopedia()
        .Instant()
        .Texts(AbilityTexts::HanasFury, &AbilityTexts::HanasFuryDescription, nullptr)
        .AddEffect(OnAcquired(
            OnRow(std::make_shared<ApplyBuff>("Corrupted", HANAS_FURY_CORRUPTION_LEVEL, false))))
        .AddEffect(OnAcquired(OnRow(std::make_shared<ShowFxOnTarget>(EffectsAssets::SHADOWBOLT))))
        .AddEffect(OnAcquired(std::make_shared<TransformIntoQueen>()))
        .Build();
}

std::shared_ptr<Tile> HanasGrace()
{
    AbilityBuilder builder =
        PriestAbility("HanasGrace", 0, AbilityAssetLoader::HanasBlessing, Tint::HolyPink);
    builder.NotInEncyclopedia().Instant().Texts(AbilityTexts::HanasGrace,
                                                &AbilityTexts::HanasGraceDescription, nullptr);
    // The blessings are drawn with the run's generator through the form change they follow.
    auto transform = std::make_shared<TransformIntoVadi>();
    builder.AddEffect(WhenThisTaken(
        Multi({transform, std::make_shared<Select>(std::make_shared<CursesOnBoard>())
                              ->AndApply(std::make_shared<ReplaceTileWith>(
                                  std::make_shared<RandomBlessing>(transform.get())))})));
    return builder.Build();
}

std::shared_ptr<Tile> EnlightenWeapon()
{
    return PriestAbility("EnlightenWeapon", 1, AbilityAssetLoader::EnlightenWeapon,
                         Tint::AttackYellow)
        .Passive()
        .Texts(AbilityTexts::EnlightenWeapon, &AbilityTexts::EnlightenWeaponDescription,
               &AbilityTexts::EnlightenWeaponFlavor, {ENLIGHTEN_ATTACK})
        .AddEffect(std::make_shared<WhenTileAcquired>(
            std::make_shared<IfInBelt>(std::make_shared<IfTileMatchesFilter>(
                std::make_shared<WeaponsOnly>(),
                Multi({std::make_shared<AddAttackToTarget>(ENLIGHTEN_ATTACK),
                       std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF),
                       std::make_shared<ShowFxOnTarget>(EffectsAssets::AttackUp),
                       ConjureMatching(std::make_shared<BlessingFilter>(), 1, CONJURE_DELAY,
                                       false)}))),
            true))
        .Build();
}

std::shared_ptr<Tile> Shadowburn()
{
    return PriestAbility("Shadowburn", 1, AbilityAssetLoader::Shadowburn, Tint::FireRed)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(AbilityTexts::Shadowburn, &AbilityTexts::ShadowburnDescription,
               &AbilityTexts::ShadowburnFlavor, {SHADOWBURN_DAMAGE, SHADOWBURN_SELF_DAMAGE})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<TransformIntoQueen>())
        .AddEffect(std::make_shared<DirectDamage>(SHADOWBURN_DAMAGE, DamageType::Shadow, true))
        .AddEffect(std::make_shared<SelfDamage>(SHADOWBURN_SELF_DAMAGE))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::SHADOWBURN))
        .Build();
}

std::shared_ptr<Tile> Rejuvenate()
{
    return PriestAbility("Rejuvenate", 1, AbilityAssetLoader::Rejuvenate, Tint::HolyPink)
        .Attribute(PrimaryAttributeType::Heal)
        .Instant()
        .Texts(AbilityTexts::Rejuvenate, &AbilityTexts::RejuvenateDescription,
               &AbilityTexts::RejuvenateFlavor)
        .AddEffect(WhenThisTaken(std::make_shared<ApplyBuff>("Regenerate", 0, true)))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(2, "+"))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::COMBAT_SPELL_HOLY_BUFF))
        .Build();
}

std::shared_ptr<Tile> Devotion()
{
    return PriestAbility("Devotion", 1, AbilityAssetLoader::Devotion, Tint::HolyYellow)
        .Instant()
        .Texts(AbilityTexts::Devotion, &AbilityTexts::DevotionDescription,
               &AbilityTexts::DevotionFlavor)
        .AddEffect(WhenThisTaken(ConjureMatching(std::make_shared<BlessingFilter>(),
                                                 DEVOTION_BLESSINGS, CONJURE_DELAY, true)))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::COMBAT_SPELL_HOLY_BUFF))
        .Build();
}

std::shared_ptr<Tile> Temptation()
{
    return PriestAbility("Temptation", 4, AbilityAssetLoader::Temptation, Tint::ExecuteRed)
        .Attribute(PrimaryAttributeType::Attack)
        .Instant()
        .Texts(AbilityTexts::Temptation, &AbilityTexts::TemptationDescription,
               &AbilityTexts::TemptationFlavor, {TEMPTATION_CURSES})
        .AddEffect(OnAcquired(std::make_shared<PlaySoundOnUse>(Sounds::TEMPTATION)))
        .AddEffect(
            WhenThisTaken(Multi({std::make_shared<Flex>(),
                                 ConjureMatching(std::make_shared<CurseTileFilter>(),
                                                 TEMPTATION_CURSES, TEMPTATION_DELAY, true)})))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(1, "+"))
        .Build();
}

std::shared_ptr<Tile> MartyrsEssence()
{
    return PriestAbility("MartyrsEssence", 1, AbilityAssetLoader::MartyrsEssence, Tint::RichBlue)
        .Instant()
        .Texts(AbilityTexts::MartyrsEssence, &AbilityTexts::MartyrsEssenceDescription,
               &AbilityTexts::MartyrsEssenceFlavor, {RENOUNCE_HEAL})
        .AddEffect(WhenThisTaken(ConjureById("Renounce", MARTYRS_RENOUNCES, CONJURE_DELAY, true)))
        .Build();
}

std::shared_ptr<Tile> IllOmens()
{
    return PriestAbility("IllOmens", 1, AbilityAssetLoader::IllOmens, Tint::DemonicPurple)
        .Texts(AbilityTexts::IllOmens, &AbilityTexts::IllOmensDescription,
               &AbilityTexts::IllOmensFlavor, {ILL_OMENS_LEVEL + 1})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(OnRow(std::make_shared<ApplyBuff>("Corrupted", ILL_OMENS_LEVEL, false)))
        .AddEffect(OnRow(std::make_shared<ShowFxOnTarget>(EffectsAssets::SHADOWBOLT)))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::ILL_OMENS))
        .Build();
}

std::shared_ptr<Tile> HanasBlessing()
{
    return PriestAbility("HanasBlessing", 1, AbilityAssetLoader::HanasBlessing, Tint::HolyPink)
        .Attribute(PrimaryAttributeType::Heal)
        .Instant()
        .Texts(AbilityTexts::HanasBlessing, &AbilityTexts::HanasBlessingDescription,
               &AbilityTexts::HanasBlessingFlavor, {MINOR_MIRACLE_HEAL})
        .AddEffect(WhenThisTaken(std::make_shared<HealOnUse>(MINOR_MIRACLE_HEAL)))
        .AddEffect(std::make_shared<WhenAcquiredReplaceWithNew>(std::make_shared<RandomBlessing>()))
        .AddEffect(std::make_shared<PlaySoundOnAcquired>(Sounds::BLESSING_SPAWN))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(MINOR_MIRACLE_HEAL))
        .Build();
}

std::shared_ptr<Tile> PurgeDarkness()
{
    return PriestAbility("PurgeDarkness", 1, AbilityAssetLoader::PurgeDarkness, Tint::HolyYellow)
        .NotInEncyclopedia()
        .Instant()
        .Texts(AbilityTexts::PurgeDarkness, &AbilityTexts::PurgeDarknessDescription, nullptr,
               {PURGE_HEAL})
        .AddEffect(OnAcquired(std::make_shared<TransformIntoVadi>()))
        .AddEffect(OnAcquired(std::make_shared<Heal>(PURGE_HEAL)))
        .Build();
}

// Its own effect supplies the block it shows and grows when a second copy fuses into it: a copy
// taken while one is in the belt joins that one, as its text promises.
std::shared_ptr<Tile> HanasProtectionTile()
{
    return PriestAbility("HanasProtection", NEVER_BOUGHT, AbilityAssetLoader::HolyShield,
                         Tint::BlockPurple)
        .Attribute(PrimaryAttributeType::Armor)
        .NotInEncyclopedia()
        .Fusable()
        .Texts(AbilityTexts::HanasProtection, &AbilityTexts::HanasProtectionDescription, nullptr)
        .AddEffect(std::make_shared<HanasProtection>())
        .Build();
}

std::shared_ptr<Tile> FlashHeal()
{
    return PriestAbility("FlashHeal", 0, AbilityAssetLoader::FlashHeal, Tint::HolyPink)
        .Attribute(PrimaryAttributeType::Heal)
        .Texts(AbilityTexts::FlashHeal, &AbilityTexts::FlashHealDescription,
               &AbilityTexts::FlashHealFlavor, {FLASH_HEAL, FLASH_HEAL_ON_ARRIVAL})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF))
        .AddEffect(std::make_shared<Heal>(FLASH_HEAL))
        .AddEffect(std::make_shared<WhenTileAddedToDungeon>(
            std::make_shared<OnlyThisTile>(std::make_shared<HealOnUse>(FLASH_HEAL_ON_ARRIVAL))))
        .Build();
}

std::shared_ptr<Tile> QueensGrail()
{
    return PriestItem("QueensGrail", ItemType::Other, 0, 1, ItemAssetLoader::QueensGrail)
        .Texts(ItemTexts::QueensGrail, nullptr, &ItemTexts::QueensGrailFlavor)
        .AddEffect(std::make_shared<RequireConfirmationWithHealthCost>(GrailPrice()))
        .AddEffect(Multi({std::make_shared<PlaySoundOnTarget>(Sounds::QUEENSGRAIL),
                          std::make_shared<NotifyTileUsed>(), std::make_shared<EmptyDungeonDeck>(),
                          std::make_shared<SyncTopBar>(), std::make_shared<ScreenShake>()}))
        .AddEffect(std::make_shared<DynamicDescription>(
            ItemTexts::QueensGrailDescription,
            std::vector<DynamicDescription::Arg>{GrailPrice(), GRAIL_DISCOUNT_PER_CORRUPTED}))
        .Build();
}

std::shared_ptr<Tile> JudgmentalBlade()
{
    auto conjure = std::make_shared<ConjureTileIntoDeck>(std::make_shared<RandomCurseProvider>(),
                                                         JUDGMENT_CURSES, CONJURE_DELAY, true);
    return PriestItem("JudgmentalBlade", ItemType::Attack, 4, 3, ItemAssetLoader::JudgmentalBlade)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::JudmentalBlade, &ItemTexts::JudmentalBladeDescription,
               &ItemTexts::JudmentalBladeFlavor, {JUDGMENT_CURSES})
        .AddEffect(std::make_shared<AddAttack>(JUDGMENT_ATTACK))
        .AddEffect(OnAcquired(conjure))
        .AddEffect(std::make_shared<WhenDepleted>(std::make_shared<IfThisTile>(Multi(
            {std::make_shared<Select>(std::make_shared<CursesOnBoard>())
                 ->AndApply(std::make_shared<ShowSpinningSpriteOnTarget>()),
             std::make_shared<IfGreater>(std::make_shared<CurseCount>(), 0,
                                         std::make_shared<PlaySoundOnUse>(Sounds::IMPACT_GET_COIN)),
             std::make_shared<GainGold>(std::make_shared<CurseCount>())}))))
        .Build();
}

std::shared_ptr<Tile> HolySymbol()
{
    return PriestItem("HolySymbol", ItemType::Other, 3, 1, ItemAssetLoader::HolySymbol)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::HolySymbol, &ItemTexts::HolySymbolDescription,
               &ItemTexts::HolySymbolFlavor, {HOLY_SYMBOL_DAMAGE})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(Multi({std::make_shared<Select>(std::make_shared<TargetTypeVisibleMonsters>())
                              ->AndApply(std::make_shared<ShowFxOnTarget>(EffectsAssets::SMITE)),
                          std::make_shared<Select>(std::make_shared<TargetTypeVisibleMonsters>())
                              ->AndApply(std::make_shared<DirectDamage>(HolySymbolDamage(), true)),
                          std::make_shared<Repent>(),
                          std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_FIRE)}))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_FIRE))
        .AddEffect(std::make_shared<WhenTileAddedToDungeon>(std::make_shared<SyncTileView>()))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(HolySymbolDamage(), ""))
        .Build();
}

std::shared_ptr<Tile> DahjasMoonshine()
{
    return PriestItem("DahjasMoonshine", ItemType::Potion, 2, 3, ItemAssetLoader::DAHJAS_MOONSHINE)
        .Attribute(PrimaryAttributeType::Heal)
        .Texts(ItemTexts::DahjasMoonshine, &ItemTexts::DahjasMoonshineDescription,
               &ItemTexts::DahjasMoonshineFlavor, {MOONSHINE_HEAL})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<Heal>(MOONSHINE_HEAL))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::COMBAT_HEAL))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::COMBAT_POTION))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::CREATE_ABILITY_MAGICALLY))
        .AddEffect(ConjureMatching(std::make_shared<CurseTileFilter>(), 1, 0.0F, false))
        .Build();
}

// Taken, the bow turns the priest to her light form; used, it turns a curse into a blessing.
std::shared_ptr<Tile> KikisBow()
{
    ItemBuilder builder("KikisBow");
    builder.Type(ItemType::Other)
        .Cost(1)
        .Durability(3)
        .Sprite(ItemAssetLoader::KikisBow)
        .Texts(ItemTexts::KikisHairbow, &ItemTexts::KikisHairbowDescription,
               &ItemTexts::KikisHairbowFlavor)
        .AddEffect(std::make_shared<WhenBeforeAcquired>(std::make_shared<SilenceVelkin1Second>()))
        .AddEffect(OnAcquired(std::make_shared<TransformIntoVadi>()))
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<RequireTarget>())
        .AddEffect(std::make_shared<TargetTypeFilter>(std::make_shared<CurseTileFilter>()))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::SMITE))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::TRANSFORM))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::BLESSING_SPAWN))
        .AddEffect(std::make_shared<ReplaceTileWith>(std::make_shared<RandomBlessing>()));
    return builder.Build();
}

std::shared_ptr<Tile> SharurTile()
{
    return PriestItem("Sharur", ItemType::Attack, 4, 3, ItemAssetLoader::Sharur)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::Sharur, &ItemTexts::SharurDescription, &ItemTexts::SharurFlavor, {1})
        .AddEffect(std::make_shared<AddAttack>(SHARUR_ATTACK))
        .AddEffect(std::make_shared<AddAttack>(std::make_shared<TotalCorruptedEnemyCount>()))
        .AddEffect(std::make_shared<Sharur>())
        .Build();
}

std::shared_ptr<Tile> DemonEarRosary()
{
    return PriestItem("DemonEarRosary", ItemType::Attack, 2, 3, ItemAssetLoader::DemonEarRosary)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::DemonEarRosary, &ItemTexts::DemonEarRosaryDescription,
               &ItemTexts::DemonEarRosaryFlavor, {ROSARY_PER_CURSE})
        .AddEffect(std::make_shared<AddAttack>(
            std::make_shared<Multiplier>(ROSARY_PER_CURSE, std::make_shared<CurseCount>())))
        .AddEffect(std::make_shared<WhenTileAddedToDungeon>(std::make_shared<IfTileMatchesFilter>(
            std::make_shared<CurseTileFilter>(),
            Multi({std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_BUFF_OFFENSIVE),
                   std::make_shared<ShowFxOnSelf>(EffectsAssets::AttackUp)}))))
        .Build();
}

std::shared_ptr<Tile> DemonicChest()
{
    return PriestItem("DemonicChest", ItemType::Other, 3, 3, ItemAssetLoader::DemonicChest)
        .Texts(ItemTexts::DemonicChest, &ItemTexts::DemonicChestDescription,
               &ItemTexts::DemonicChestFlavor, {DEMONIC_CHEST_MAX_COST})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeFilter>(std::make_shared<CurseTileFilter>()))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::DEMONIC_BOX))
        .AddEffect(std::make_shared<TriggerOnTargeted>(std::make_shared<DraftCard>(
            std::make_shared<TileCostFilterLessThanOrEqual>(DEMONIC_CHEST_MAX_COST), 0)))
        .AddEffect(std::make_shared<TriggerOnTargeted>(std::make_shared<RemoveTarget>()))
        .Build();
}

std::shared_ptr<Tile> CoiledLeech()
{
    return PriestItem("CoiledLeech", ItemType::Attack, 3, 3, ItemAssetLoader::CoiledLeech)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::CoiledLeech, &ItemTexts::CoiledLeechDescription,
               &ItemTexts::CoiledLeechFlavor, {LEECH_LIFESTEAL})
        .AddEffect(std::make_shared<AddAttack>(LEECH_ATTACK))
        .AddEffect(
            std::make_shared<IfOpponentHasFullHealth>(std::make_shared<Lifesteal>(LEECH_LIFESTEAL)))
        .Build();
}

std::shared_ptr<Tile> MonkeysPawTile()
{
    return PriestItem("MonkeysPaw", ItemType::Attack, 1, 3, ItemAssetLoader::MonkeysPaw)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::MonkeysPaw, &ItemTexts::MonkeysPawDescription,
               &ItemTexts::MonkeysPawFlavor)
        .AddEffect(std::make_shared<AddAttack>(PAW_ATTACK))
        .AddEffect(std::make_shared<MonkeysPaw>())
        .Build();
}

std::shared_ptr<Tile> StaffOfTheSeraphim()
{
    return PriestItem("StaffOfTheSeraphim", ItemType::Other, 3, 3,
                      ItemAssetLoader::StaffOfTheSeraphim)
        .Attribute(PrimaryAttributeType::Heal)
        .Texts(ItemTexts::StaffOfTheSeraphim, &ItemTexts::StaffOfTheSeraphimDescription,
               &ItemTexts::StaffOfTheSeraphimFlavor, {SERAPHIM_HEAL})
        .AddEffect(std::make_shared<RequiresConfirmation>())
        .AddEffect(std::make_shared<Heal>(SERAPHIM_HEAL))
        .AddEffect(std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(SERAPHIM_HEAL, "+"))
        .Build();
}

std::shared_ptr<Tile> CelestialMaul()
{
    return PriestItem("CelestialMaul", ItemType::Attack, 3, 3, ItemAssetLoader::CelestialMaul)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::CelestialMaul, &ItemTexts::CelestialMaulDescription,
               &ItemTexts::CelestialMaulFlavor, {MAUL_FULL_HEALTH_BONUS})
        .AddEffect(std::make_shared<AddAttack>(MAUL_ATTACK))
        .AddEffect(std::make_shared<AddAttack>(std::make_shared<ConditionalConstant>(
            0, MAUL_FULL_HEALTH_BONUS, std::make_shared<IsFullHealthProvider>())))
        .AddEffect(std::make_shared<CanEquip>(StringResource::Errors::CANT_EQUIP_NEED_VADI,
                                              std::make_shared<IfHasPerk>("Priestess")))
        .Build();
}

std::shared_ptr<Tile> WitchHuntersCopotain()
{
    return PriestItem("WitchHuntersCopotain", ItemType::Armor, 5, 3,
                      ItemAssetLoader::WitchHuntersCopotain)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::WitchHuntersCopotain, &ItemTexts::WitchHuntersCopotainDescription,
               &ItemTexts::WitchHuntersCopotainFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(OnAcquired(std::make_shared<IfThisTile>(
            Multi({std::make_shared<SpawnTileIntoBelt>("WroughtIronTorch", true)}))))
        .Build();
}

std::shared_ptr<Tile> TheDarkestCuirass()
{
    return PriestItem("TheDarkestCuirass", ItemType::Armor, 3, 3, ItemAssetLoader::DARKEST_CUIRASS)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::TheDarkestCuirass, &ItemTexts::TheDarkestCuirassDescription,
               &ItemTexts::TheDarkestCuirassFlavor, {CUIRASS_CORRUPTION_LEVEL + 1})
        .AddEffect(std::make_shared<AddBlock>(CUIRASS_BLOCK))
        .AddEffect(
            OnAcquired(std::make_shared<Select>(std::make_shared<TargetTypeAoe>())
                           ->AndApply(std::make_shared<ShowFxOnTarget>(EffectsAssets::SHADOWBOLT))))
        .AddEffect(OnAcquired(std::make_shared<PlaySoundOnUse>(Sounds::DARKEST_CUIRASS)))
        .AddEffect(OnAcquired(std::make_shared<Select>(std::make_shared<TargetTypeAoe>())
                                  ->AndApply(std::make_shared<ApplyBuff>(
                                      "Corrupted", CUIRASS_CORRUPTION_LEVEL, false))))
        .Build();
}

std::shared_ptr<Tile> AtomicBulwark()
{
    return PriestItem("AtomicBulwark", ItemType::Armor, 4, 3, ItemAssetLoader::AtomicBulwark)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::AtomicBulkwark, &ItemTexts::AtomicBulwarkDescription,
               &ItemTexts::AtomicBulwarkFlavor, {BULWARK_POISON_LEVEL + 1})
        .AddEffect(std::make_shared<AddBlock>(BULWARK_BLOCK))
        .AddEffect(std::make_shared<WhenParry>(
            std::make_shared<Select>(std::make_shared<TargetTypeCurrentOpponent>())
                ->AndApply(std::make_shared<ApplyBuff>("Poison", BULWARK_POISON_LEVEL, false)),
            true))
        .AddEffect(std::make_shared<WhenParry>(
            std::make_shared<PlaySoundOnUse>(Sounds::IMPACT_POISON), true))
        .Build();
}

std::shared_ptr<Tile> BramblewoodCrown()
{
    return PriestItem("BramblewoodCrown", ItemType::Armor, 2, 3, ItemAssetLoader::BramblewoodCrown)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::BramblewoodCrown, nullptr, &ItemTexts::BramblewoodCrownFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<DynamicDescription>(
            ItemTexts::BramblewoodCrownDescription,
            std::vector<DynamicDescription::Arg>{std::make_shared<TotalBlockProvider>()}))
        .AddEffect(std::make_shared<Thorns>(std::make_shared<TotalBlockProvider>()))
        .Build();
}

std::shared_ptr<Tile> OpulentHand()
{
    return PriestItem("OpulentHand", ItemType::Attack, 3, 3, ItemAssetLoader::OpulentHand)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::OpulentHand, &ItemTexts::OpulentHandDescription,
               &ItemTexts::OpulentHandFlavor)
        .AddEffect(std::make_shared<AddAttack>(OPULENT_ATTACK))
        .AddEffect(std::make_shared<WhenHeroAttacked>(
            std::make_shared<IsActiveInBelt>(std::make_shared<IfOpponentHasBuff>(
                "Corrupted",
                Multi({std::make_shared<GainGold>(1),
                       std::make_shared<PlaySoundOnUse>(Sounds::IMPACT_GET_COIN),
                       std::make_shared<WaitForBelt>(std::make_shared<ShowSpinningSprites>(1))})))))
        .Build();
}

std::shared_ptr<Tile> Dawnguard()
{
    return PriestItem("Dawnguard", ItemType::Armor, 3, 3, ItemAssetLoader::DawnGuard)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::Dawnguard, &ItemTexts::DawnguardDescription, &ItemTexts::DawnguardFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<WhenDepleted>(std::make_shared<IfThisTile>(Multi(
            {std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_HEAL),
             std::make_shared<TransformIntoVadi>(), std::make_shared<RestoreHealthToFull>(true)}))))
        .Build();
}

std::shared_ptr<Tile> ShadowCrown()
{
    return PriestItem("ShadowCrown", ItemType::Armor, 2, 2, ItemAssetLoader::ShadowCrown)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::ShadowCrown, &ItemTexts::ShadowCrownDescription,
               &ItemTexts::ShadowCrownFlavor)
        .AddEffect(std::make_shared<AddBlock>(3))
        .AddEffect(std::make_shared<WhenParry>(std::make_shared<DoubleCorruptionOnTarget>(), true))
        .AddEffect(std::make_shared<WhenParry>(
            std::make_shared<ShowFxOnTarget>(EffectsAssets::SHADOWBOLT), true))
        .AddEffect(std::make_shared<WhenParry>(
            Multi({std::make_shared<PlaySoundOnUse>(Sounds::DARK_RITUAL)}), true))
        .Build();
}

std::shared_ptr<Tile> InquisitorsFist()
{
    return PriestItem("InquisitorsFist", ItemType::Attack, 2, 2, ItemAssetLoader::MACE)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::InquisitorsFist, &ItemTexts::InquisitorsFistDescription,
               &ItemTexts::InquisitorsFistFlavor, {INQUISITOR_LIFESTEAL})
        .AddEffect(std::make_shared<AddAttack>(INQUISITOR_ATTACK))
        .AddEffect(std::make_shared<Lifesteal>(std::make_shared<ConditionalConstant>(
            0, INQUISITOR_LIFESTEAL,
            std::make_shared<IfValueGreater>(std::make_shared<BlessingCount>(), 0))))
        .Build();
}

std::shared_ptr<Tile> BatKingsMantle()
{
    return PriestItem("BatKingsMantle", ItemType::Armor, 3, 3, ItemAssetLoader::BatKingsMantle)
        .Attribute(PrimaryAttributeType::Armor)
        .Texts(ItemTexts::BatKingsMantle, &ItemTexts::BatKingsMantleDescription,
               &ItemTexts::BatKingsMantleFlavor)
        .AddEffect(std::make_shared<AddBlock>(BAT_KING_BLOCK))
        .AddEffect(std::make_shared<CanEquip>(StringResource::Errors::CANT_EQUIP_NEED_QUEEN,
                                              std::make_shared<IfHasPerk>("Queen")))
        .Build();
}

std::shared_ptr<Tile> WroughtIronTorch()
{
    return PriestItem("WroughtIronTorch", ItemType::Attack, 3, 3, ItemAssetLoader::WroughtIronTorch)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::WroughtIronTorch, &ItemTexts::WroughtIronTorchDescription,
               &ItemTexts::WroughtIronTorchFlavor)
        .AddEffect(std::make_shared<AddAttack>(TORCH_ATTACK))
        .AddEffect(std::make_shared<WhenDepleted>(
            std::make_shared<IfThisTile>(std::make_shared<TransformIntoQueen>())))
        .Build();
}

std::shared_ptr<Tile> ClericsBattleStaff()
{
    return PriestItem("ClericsBattleStaff", ItemType::Attack, 3, 3, ItemAssetLoader::HealingStaff)
        .Attribute(PrimaryAttributeType::Attack)
        .Texts(ItemTexts::ClericsBattlestaff, &ItemTexts::ClericsBattlestaffDescription,
               &ItemTexts::ClericsBattlestaffFlavor, {1})
        .AddEffect(std::make_shared<AddAttack>(BATTLESTAFF_ATTACK))
        .AddEffect(std::make_shared<WhenOverheal>(
            std::make_shared<IfInBelt>(std::make_shared<ApplyToIncreaseTileDamage>(1))))
        .AddEffect(std::make_shared<WhenOverheal>(std::make_shared<IfInBelt>(
            std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_BUFF_OFFENSIVE))))
        .Build();
}

std::shared_ptr<Tile> UnsavoryRelic()
{
    return PriestItem("UnsavoryRelic", ItemType::Other, 1, 2, ItemAssetLoader::UnsavoryRelic)
        .Texts(ItemTexts::UnsavoryRelic, &ItemTexts::UnsavoryRelicDescription,
               &ItemTexts::UnsavoryRelicFlavor, {RELIC_CORRUPTION_LEVEL + 1})
        .AddEffect(std::make_shared<TargetedEffect>())
        .AddEffect(std::make_shared<TargetTypeAllMonsters>())
        .AddEffect(std::make_shared<ApplyBuff>("Corrupted", RELIC_CORRUPTION_LEVEL, false))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::DARK_RITUAL))
        .AddEffect(std::make_shared<PlaySoundOnTarget>(Sounds::IMPACT_CORRUPTION))
        .AddEffect(std::make_shared<ShowFxOnTarget>(EffectsAssets::SHADOWBOLT))
        .Build();
}

// Curses and blessings lie on the board, never bought and never targeted.
AbilityBuilder BoardOmen(const char* id, const char* sprite, engine::Color color)
{
    AbilityBuilder builder(id);
    builder.Cost(NEVER_BOUGHT).Sprite(sprite).SpriteColor(color);
    builder.AddEffect(std::make_shared<Untargetable>());
    return builder;
}

AbilityBuilder Blessing(const char* id, const char* sprite)
{
    AbilityBuilder builder = BoardOmen(id, sprite, Colors::Ability::Blessing);
    builder.Blessing().NotAcquirable();
    builder.AddEffect(std::make_shared<ModifyGoldFromDiscarding>(NO_DISCARD_GOLD));
    return builder;
}

std::shared_ptr<Effect> WhenAdjacentDefeated(std::shared_ptr<Effect> effect)
{
    return std::make_shared<TriggerDefeatEnemy>(
        std::make_shared<IfTargetIsAdjacent>(std::move(effect)), true);
}

std::shared_ptr<Effect> RemoveItselfWith(const std::string& sound)
{
    return WhenAdjacentDefeated(
        Multi({std::make_shared<RemoveThis>(), std::make_shared<PlaySoundOnUse>(sound)}));
}

std::shared_ptr<Tile> CurseOfWeakness()
{
    return BoardOmen("CurseOfWeakness", AbilityAssetLoader::CurseOfWeakness, Colors::Ability::Curse)
        .Instant()
        .Curse()
        .NotInFirstNine()
        .NotAcquirable()
        .NotDiscardable()
        .NotReplaceable()
        .Texts(AbilityTexts::CurseOfWeakness, &AbilityTexts::CurseOfWeaknessDescription,
               &AbilityTexts::CurseOfWeaknessFlavor, {WEAKNESS_PENALTY})
        .AddEffect(std::make_shared<IfBattleIsAdjacent>(
            std::make_shared<AddPassiveDamage>(-WEAKNESS_PENALTY)))
        .AddEffect(RemoveItselfWith(Sounds::COMBAT_TEXT_HEAL))
        .Build();
}

std::shared_ptr<Tile> CurseOfTongues()
{
    return BoardOmen("CurseOfTongues", AbilityAssetLoader::CurseOfTongues, Colors::Ability::Curse)
        .Instant()
        .Curse()
        .NotInFirstNine()
        .NotDiscardable()
        .NotReplaceable()
        .Texts(AbilityTexts::CurseOfTongues, &AbilityTexts::CurseOfTonguesDescription,
               &AbilityTexts::CurseOfTonguesFlavor, {TONGUES_PRICE})
        .AddEffect(std::make_shared<HealthBonusOnAcquire>(-TONGUES_PRICE))
        .AddEffect(std::make_shared<ModifyHeroHealing>(-1))
        .Build();
}

std::shared_ptr<Effect> OnAdjacentAbilityTaken(std::shared_ptr<Effect> effect, bool spawnedToo)
{
    return std::make_shared<WhenTileAcquired>(
        std::make_shared<IfTileMatchesFilter>(std::make_shared<AbilityOnly>(),
                                              std::make_shared<IfAdjacent>(std::move(effect))),
        spawnedToo);
}

std::shared_ptr<Tile> BlessingOfMagic()
{
    return Blessing("BlessingOfMagic", AbilityAssetLoader::BlessingOfMagic)
        .Texts(AbilityTexts::BlessingOfMagic, &AbilityTexts::BlessingOfMagicDescription,
               &AbilityTexts::BlessingOfMagicFlavor)
        .AddEffect(OnAdjacentAbilityTaken(
            std::make_shared<PlaySoundOnUse>(Sounds::BLESSING_DESPAWN), false))
        .AddEffect(OnAdjacentAbilityTaken(
            std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_SPELL_HOLY_BUFF), false))
        .AddEffect(OnAdjacentAbilityTaken(
            std::make_shared<CloneTarget>(std::make_shared<SpawnTileIntoBelt>("", false), false),
            true))
        .AddEffect(OnAdjacentAbilityTaken(std::make_shared<RemoveThis>(), false))
        .Build();
}

std::shared_ptr<Tile> BlessingOfMight()
{
    return Blessing("BlessingOfMight", AbilityAssetLoader::BlessingOfMight)
        .Texts(AbilityTexts::BlessingOfMight, &AbilityTexts::BlessingOfMightDescription,
               &AbilityTexts::BlessingOfMightFlavor, {MIGHT_BONUS})
        .AddEffect(
            std::make_shared<IfBattleIsAdjacent>(std::make_shared<AddPassiveDamage>(MIGHT_BONUS)))
        .AddEffect(RemoveItselfWith(Sounds::BLESSING_DESPAWN))
        .Build();
}

std::shared_ptr<Tile> BlessingOfHealth()
{
    return Blessing("BlessingOfHealth", AbilityAssetLoader::BlessingOfHealth)
        .Texts(AbilityTexts::BlessingOfHealth, &AbilityTexts::BlessingOfHealthDescription,
               &AbilityTexts::BlessingOfHealthFlavor, {HEALTH_BLESSING_HEAL})
        .AddEffect(WhenAdjacentDefeated(std::make_shared<Heal>(HEALTH_BLESSING_HEAL)))
        .AddEffect(RemoveItselfWith(Sounds::BLESSING_DESPAWN))
        .Build();
}

// Its gold is paid while the battle is beside it; it leaves when the defeated enemy was.
std::shared_ptr<Tile> BlessingOfPlenty()
{
    return Blessing("BlessingOfPlenty", AbilityAssetLoader::BlessingOfPlenty)
        .Texts(AbilityTexts::BlessingOfPlenty, &AbilityTexts::BlessingOfPlentyDescription,
               &AbilityTexts::BlessingOfPlentyFlavor)
        .AddEffect(std::make_shared<TriggerDefeatEnemy>(
            std::make_shared<IfBattleIsAdjacent>(
                Multi({std::make_shared<GainGold>(1), std::make_shared<ShowSpinningSprites>(1)})),
            true))
        .AddEffect(RemoveItselfWith(Sounds::BLESSING_DESPAWN))
        .Build();
}

constexpr std::array PRIEST_TILES{
    TileBuilderEntry{"Renounce", &RenounceTile},
    TileBuilderEntry{"RenounceLight", &RenounceLight},
    TileBuilderEntry{"RenounceDarkness", &RenounceDarkness},
    TileBuilderEntry{"HolyFury", &HolyFuryTile},
    TileBuilderEntry{"Ascendance", &Ascendance},
    TileBuilderEntry{"Pacifism", &Pacifism},
    TileBuilderEntry{"Vigilance", &Vigilance},
    TileBuilderEntry{"CorruptingTouch", &CorruptingTouch},
    TileBuilderEntry{"HolyStrike", &HolyStrike},
    TileBuilderEntry{"Perserverance", &Perserverance},
    TileBuilderEntry{"BlindingLight", &BlindingLight},
    TileBuilderEntry{"HanasFury", &HanasFury},
    TileBuilderEntry{"HanasGrace", &HanasGrace},
    TileBuilderEntry{"EnlightenWeapon", &EnlightenWeapon},
    TileBuilderEntry{"Shadowburn", &Shadowburn},
    TileBuilderEntry{"Rejuvenate", &Rejuvenate},
    TileBuilderEntry{"Devotion", &Devotion},
    TileBuilderEntry{"QueensGrail", &QueensGrail},
    TileBuilderEntry{"JudgmentalBlade", &JudgmentalBlade},
    TileBuilderEntry{"HolySymbol", &HolySymbol},
    TileBuilderEntry{"DahjasMoonshine", &DahjasMoonshine},
    TileBuilderEntry{"KikisBow", &KikisBow},
    TileBuilderEntry{"Sharur", &SharurTile},
    TileBuilderEntry{"DemonEarRosary", &DemonEarRosary},
    TileBuilderEntry{"DemonicChest", &DemonicChest},
    TileBuilderEntry{"CoiledLeech", &CoiledLeech},
    TileBuilderEntry{"MonkeysPaw", &MonkeysPawTile},
    TileBuilderEntry{"StaffOfTheSeraphim", &StaffOfTheSeraphim},
    TileBuilderEntry{"CelestialMaul", &CelestialMaul},
    TileBuilderEntry{"WitchHuntersCopotain", &WitchHuntersCopotain},
    TileBuilderEntry{"TheDarkestCuirass", &TheDarkestCuirass},
    TileBuilderEntry{"AtomicBulwark", &AtomicBulwark},
    TileBuilderEntry{"BramblewoodCrown", &BramblewoodCrown},
    TileBuilderEntry{"OpulentHand", &OpulentHand},
    TileBuilderEntry{"Temptation", &Temptation},
    TileBuilderEntry{"MartyrsEssence", &MartyrsEssence},
    TileBuilderEntry{"Dawnguard", &Dawnguard},
    TileBuilderEntry{"IllOmens", &IllOmens},
    TileBuilderEntry{"ShadowCrown", &ShadowCrown},
    TileBuilderEntry{"InquisitorsFist", &InquisitorsFist},
    TileBuilderEntry{"BatKingsMantle", &BatKingsMantle},
    TileBuilderEntry{"WroughtIronTorch", &WroughtIronTorch},
    TileBuilderEntry{"ClericsBattleStaff", &ClericsBattleStaff},
    TileBuilderEntry{"HanasBlessing", &HanasBlessing},
    TileBuilderEntry{"CurseOfWeakness", &CurseOfWeakness},
    TileBuilderEntry{"CurseOfTongues", &CurseOfTongues},
    TileBuilderEntry{"BlessingOfMagic", &BlessingOfMagic},
    TileBuilderEntry{"BlessingOfMight", &BlessingOfMight},
    TileBuilderEntry{"BlessingOfHealth", &BlessingOfHealth},
    TileBuilderEntry{"BlessingOfPlenty", &BlessingOfPlenty},
    TileBuilderEntry{"PurgeDarkness", &PurgeDarkness},
    TileBuilderEntry{"UnsavoryRelic", &UnsavoryRelic},
    TileBuilderEntry{"HanasProtection", &HanasProtectionTile},
    TileBuilderEntry{"FlashHeal", &FlashHeal},
};

} // namespace

std::span<const TileBuilderEntry> PriestTileTable()
{
    return PRIEST_TILES;
}

} // namespace game
