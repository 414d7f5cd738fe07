#include "audio/Sounds.h"
#include "content/CatalogueOrder.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/base/TriggerEffect.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/recharge/BattleRoundsToRecharge.h"
#include "effects/items/recharge/RechargeAllAbilities.h"
#include "engine/Random.h"
#include "engine/json/TypeRegistry.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/PrimaryAttributeType.h"
#include "model/Trait.h"
#include "rules/Numbers.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"
#include "text/strings/Items.h"
#include "text/strings/Yorwen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

using Attr = PrimaryAttributeType;
using Tint = Colors::Ability::BackgroundTint;
using Texts = StringResource::Yorwen;
using AbilityTexts = StringResource::Abilities;
using ItemTexts = StringResource::Items;
using S = AbilityAssetLoader;
using I = ItemAssetLoader;

constexpr int INF = Numbers::INFINITE;
constexpr engine::Color DEFAULT_TINT = Colors::Ability::DefaultBackgroundTint;

enum class Kind
{
    Ability,
    Item,
    Minion,
};

struct Row
{
    const char* id;
    Kind kind;
    ItemType itemType;
    int cost;
    int durability;
    int hp;
    int attack;
    Attr attribute;
    std::set<std::string> flags;
    std::string name;
    std::string description;
    std::string sprite;
    engine::Color tint;
    const std::string* flavor;
    std::string equipSound;
    std::vector<std::string> effects;
    engine::Color spriteColor = Colors::Ability::DefaultAbilityIconColor;
};

// An effect as the tables write it: triggers, selections and composites with what they hold.
std::string Notation(const Effect& effect)
{
    const std::string& name = NestedTypeName(typeid(effect));
    if (const auto* select = dynamic_cast<const game::Select*>(&effect))
    {
        return "Select(" +
               (select->ValidTargetSelector ? Notation(*select->ValidTargetSelector) : "") +
               ").AndApply(" + (select->Effect ? Notation(*select->Effect) : "") + ")";
    }
    if (const auto* multi = dynamic_cast<const MultiEffect*>(&effect))
    {
        std::string inner;
        for (const auto& child : multi->Effects())
        {
            inner += (inner.empty() ? "" : ", ") + Notation(*child);
        }
        return name + "([" + inner + "])";
    }
    const auto* trigger = dynamic_cast<const TriggerEffect*>(&effect);
    if (trigger != nullptr && trigger->OnTriggerEffect != nullptr)
    {
        return name + "(" + Notation(*trigger->OnTriggerEffect) + ")";
    }
    return name;
}

std::vector<std::string> Notations(const Tile& tile)
{
    std::vector<std::string> notations;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        notations.push_back(Notation(*effect));
    }
    return notations;
}

// The settings of a tile that differ from every tile's defaults, by their column names.
std::set<std::string> FlagsOf(const Tile& tile)
{
    std::set<std::string> flags;
    const auto add = [&](bool set, const char* name)
    {
        if (set)
        {
            flags.insert(name);
        }
    };
    add(tile.SkipInventory, "SkipInventory");
    add(tile.isTrap, "isTrap");
    add(tile.isShot, "isShot");
    add(tile.IsOmittedFromEncyclopedia, "IsOmittedFromEncyclopedia");
    add(tile.CanMinionUse, "CanMinionUse");
    add(tile.IsPassive, "IsPassive");
    add(tile.IsCurse, "IsCurse");
    add(tile.IsBlessing, "IsBlessing");
    add(tile.IsFusable, "IsFusable");
    add(tile.HideGoldCost, "HideGoldCost");
    add(tile.IsForbiddenToIncludeInInitialSpawn, "IsForbiddenToIncludeInInitialSpawn");
    add(!tile.IsReplaceable, "NotReplaceable");
    add(!tile.IsAcquireable, "NotAcquireable");
    add(!tile.IsDiscardable, "NotDiscardable");
    return flags;
}

bool SameColor(engine::Color a, engine::Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// clang-format off
std::vector<Row> Rows()
{
    return {
        {"Distract", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {},
         "Distract", "#Mark an enemy, then shuffle other enemies in the same row back into the deck. #Cycle",
         S::Distract, Tint::CoolGray, &Texts::DistractFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "ApplyBuff", "PlaySoundOnTarget", "WhenTileUsedToTarget(IfThisTile(Cycle))", "ShowFxOnTarget", "Select(EnemiesInSameRowAsTarget).AndApply(RemoveAndPutBackIntoDeck)"}},
        {"TrainPet", Kind::Ability, ItemType::Other, 5, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Train Pet", "#Instant. Restore 8 #heart to your #companion and increase their base #attack-icon by 1",
         S::TrainPet, Tint::Green, &Texts::TrainPetFlavor, "",
         {"WhenTileAcquired(IfThisTile(MultiEffect([PlaySoundOnUse, HealTarget, Select(TargetTypeCompanions).AndApply(IncreaseBaseAttackForTarget)])))"}},
        {"RapidFire", Kind::Ability, ItemType::Other, 2, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Rapid Fire", "#Instant. Fill your empty inventory slots with copies of #card(QuickShot).",
         S::RapidFire, Tint::Green, &Texts::RapidFireFlavor, "",
         {"RequiresConfirmation", "TriggerThisAcquired(MultiEffect([PlaySoundOnUse, ApplyMultiple(SpawnTileIntoBelt)]))"}},
        {"Campout", Kind::Ability, ItemType::Other, 2, 0, 0, 0, Attr::Heal, {"SkipInventory"},
         "Campout", "#Instant. Restore your #heart and the #heart of all #minions to full. #Arm visible traps",
         S::Campout, Tint::HolyPink, &Texts::CampoutFlavor, "",
         {"TriggerThisAcquired(MultiEffect([RestoreHealthToFull, Select(TargetTypeAllMinions).AndApply(RestoreHealthToFull), PlaySoundOnUse, IfGreater(PlaySoundOnUse), Select(TargetTypeFilter).AndApply(RestoreDurability)]))", "SetPrimaryAttributeValue"}},
        {"Volley", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Attack, {"SkipInventory"},
         "Volley", "#Instant. Deal 1 damage to visible enemies. #Cycle if any enemies die",
         S::Volley, Tint::WarmGray, &Texts::VolleyFlavor, "",
         {"TriggerThisAcquired(MultiEffect([PlaySoundOnUse, Volley]))", "SetPrimaryAttributeValue"}},
        {"SuppressingFire", Kind::Ability, ItemType::Other, 1, INF, 0, 0, Attr::None, {},
         "Suppressing Fire", "#Passive: When you use any #shot in battle, also #stun your opponent",
         S::SuppressingFire, Tint::RichBlue, &Texts::SuppressingFireFlavor, "",
         {"WhenTileUsedToTarget(IfTileMatchesFilter(MultiEffect([IfInBelt(MultiEffect([PlaySoundOnUse, ApplyBuff]))])))"}},
        {"ToMySide", Kind::Ability, ItemType::Other, 2, INF, 0, 0, Attr::None, {},
         "To My Side!", "Your attack has #tag-team. #Passive: When you defeat an enemy, restore 2 #heart to your #companion",
         S::ToMySide, Tint::BlockPurple, &Texts::ToMySideFlavor, "",
         {"TagTeam", "WhenMonsterDefeated(IfInBelt(Select(TargetTypeAllCompanions).AndApply(HealTarget)))"}},
        {"WeakSpot", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {},
         "Weak Spot", "Destroy a #marked non-boss enemy. #Exhaust",
         S::WeakSpot, Tint::ExecuteRed, &Texts::WeakSpotFlavor, "",
         {"TargetedEffect", "TargetTypeFilter", "PlaySoundOnUse", "DirectDamage"}},
        {"Disengage", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {},
         "Disengage", "#Push *ANY* target tile. Restore 2 #heart and #Cycle this ability when used",
         S::Disengage, Tint::WarmGray, &Texts::DisengageFlavor, "",
         {"TargetedEffect", "TargetTypeAllTiles", "CantUseInBattle", "PushUp", "PlaySoundOnTarget", "WhenTileUsedToTarget(IfThisTile(HealOnUse))", "WhenTileUsedToTarget(IfThisTile(Cycle))"}},
        {"MastersBond", Kind::Ability, ItemType::Other, 2, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Master's Bond", "#Instant. Recharge your companion's abilities. #Cycle",
         S::MastersBond, Tint::WarmGray, &Texts::MastersBondFlavor, "",
         {"WhenTileAcquired(IfThisTile(RechargeAllAbilities))", "TriggerThisAcquired(Cycle)"}},
        {"LionsRoar", Kind::Ability, ItemType::Other, 2, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Lion's Roar", "#Instant. Destroy visible enemies with 5 or less #heart",
         S::LionsRoar, Tint::ExecuteRed, &Texts::LionsRoarFlavor, "",
         {"TriggerThisAcquired(MultiEffect([PlaySoundOnUse, Select(TargetTypeEnemiesWithEqualOrLessHealth).AndApply(MultiEffect([ShowFxOnTarget, DirectDamage]))]))", "CanAcquireThisTile"}},
        {"SerpentStrike", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Poison, {},
         "Serpent Strike", "Your next attack has +1 #attack-icon, #tag-team and inflicts #Poison (3). #Exhaust",
         S::SerpentStrike, Tint::ToxicGreen, &Texts::SerpentStrikeFlavor, "",
         {"AddAttack", "WhenHeroAttacked(IsActiveInBelt(MultiEffect([ShowFxOnTarget, PlaySoundOnTarget, ApplyBuff])))", "TagTeam", "SetPrimaryAttributeValue", "WillApplyPoisonEffect"}},
        {"SoothePet", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Heal, {"SkipInventory"},
         "Soothe Pet", "#Instant. Restore 6 #heart to the first #minion in your inventory",
         S::RestorePet, Tint::HolyPink, &Texts::RestorePetFlavor, "",
         {"TriggerThisAcquired(HealTarget)", "PlaySoundOnAcquired", "SetPrimaryAttributeValue"}},
        {"QuickShot", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"isShot"},
         "Quick Shot", "Deal 5 #piercing damage to an enemy in the bottom row. #Exhaust",
         S::QuickShot, Tint::AttackYellow, &Texts::QuickShotFlavor, "",
         {"TargetedEffect", "TargetedEffect.TargetTypeBottomRowMonsters", "DirectDamage", "PlaySoundOnTarget", "ShowFxOnTarget"}},
        {"HeartShot", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"isShot"},
         "Heart Shot", "Deal 3 #piercing damage to target enemy and apply #bleed 1. #Exhaust",
         S::HeartShot, Tint::ExecuteRed, &Texts::HeartShotFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "ApplyBuff", "PlaySoundOnTarget", "ShowFxOnTarget"}},
        {"Lure", Kind::Ability, ItemType::Other, 0, INF, 0, 0, Attr::None, {},
         "Lure", "Shuffle target tile into the deck and replace it with a random enemy from the deck. Recharge after you slay an enemy",
         S::Lure, Tint::RichBlue, &Texts::LureFlavor, "",
         {"TargetedEffect", "TargetTypeAllTiles", "ShuffleTargetIntoDeck", "QueueTimeline(ReplaceTileWith)", "TriggerOnTargeted(UnchargeThis)", "KillMonstersToRecharge", "PlaySoundOnTarget", "CantUseInBattle"}},
        {"Seek", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Seek", "#Instant. Draft a copy of a visible tile on the board that costs 4 or less #coin",
         S::Seek, Tint::Brown, &Texts::SeekFlavor, "",
         {"PlaySoundOnAcquired", "TriggerThisAcquired(DraftCard)", "CanAcquireThisTile"}},
        {"Reload", Kind::Ability, ItemType::Other, 2, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Reload", "#Instant. Shuffle copies of up to 4 shots you've acquired this dungeon into the deck (0 shots acquired)",
         S::Reload, Tint::RichBlue, &Texts::ReloadFlavor, "",
         {"TriggerThisAcquired(Reload)", "TriggerThisAcquired(PlaySoundOnUse)", "CanAcquireThisTile", "DynamicDescription"}},
        {"PinningShot", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Attack, {"isShot"},
         "Pinning Shot", "Deal 4 #piercing damage to target enemy. If they survive, put them on top of the deck. #Exhaust",
         S::PinningShot, Tint::AttackYellow, &Texts::PinningShotFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "PutTileOnTopOfDeck", "IfTargetNotDead(PlaySoundOnUse)", "PlaySoundOnTarget", "ShowFxOnTarget"}},
        {"AimedShot", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Attack, {"isShot"},
         "Aimed Shot", "Deal 4 #piercing damage to target enemy. If target is in the top row, shuffle a copy of #card(AimedShot) into the deck. #Exhaust",
         S::AimedShot, Tint::AttackYellow, &Texts::AimedShotFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "WhenSlayTargetedEnemy(IfTargetIsTopRow(ConjureTileIntoDeck))", "PlaySoundOnTarget", "ShowFxOnTarget"}},
        {"ThornyVines", Kind::Ability, ItemType::Other, 3, INF, 0, 0, Attr::None, {},
         "Thorny Vines", "#Thorns (4). Recharge after 6 rounds in battle",
         S::ThornyVines, Tint::Brown, &Texts::ThornyVinesFlavor, "",
         {"Thorns", "BattleRoundsToRecharge"}},
        {"TakeAim", Kind::Ability, ItemType::Other, 0, INF, 0, 0, Attr::None, {},
         "Take Aim", "#Mark an unmarked enemy. When you slay 2 enemies, recharge this",
         S::TakeAim, Tint::Green, &Texts::TakeAimFlavor, "",
         {"TargetedEffect", "TargetTypeUnmarkedEnemy", "ApplyBuff", "PlaySoundOnTarget", "KillMonstersToRecharge"}},
        {"BloodHound", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Bleed, {"SkipInventory"},
         "Blood Hound", "#Instant. Apply #bleed 1 to enemies in the same row and column",
         S::BloodHound, Tint::ExecuteRed, &Texts::BloodHoundFlavor, "",
         {"TriggerThisAcquired(MultiEffect([PlaySoundOnUse, Select(EnemiesInSameRowAndColumn).AndApply(ShowFxOnTarget), Select(EnemiesInSameRowAndColumn).AndApply(ApplyBuff)]))", "SetPrimaryAttributeValue"}},
        {"Quiver", Kind::Item, ItemType::Other, 4, 3, 0, 0, Attr::None, {},
         "Quiver", "Draft a copy of #card(QuickShot), #card(HeartShot) or #card(AimedShot)",
         I::Quiver, DEFAULT_TINT, &Texts::QuiverFlavor, "",
         {"RequiresConfirmation", "DraftCard", "PlaySoundOnUse"}},
        {"Binoculars", Kind::Item, ItemType::Other, 1, 3, 0, 0, Attr::None, {},
         "Binoculars", "#Mark unmarked enemies in the top row",
         I::Binoculars, DEFAULT_TINT, &Texts::BinocularsFlavor, "",
         {"RequiresConfirmation", "PlaySoundOnUse", "Select(TargetTypeFilter).AndApply(ApplyBuff)", "ApplyBuff", "PlaySoundOnTarget", "WhenTileAddedToDungeon(SyncTileView)", "CanThisTileActivateEffect"}},
        {"LiquidArmor", Kind::Item, ItemType::Potion, 1, 2, 0, 0, Attr::Armor, {},
         "Liquid Armor", "Use to gain 3 #block this round in combat",
         I::LiquidArmor, DEFAULT_TINT, &Texts::LiquidArmorFlavor, "",
         {"RequiresConfirmation", "PlaySoundOnUse", "ActivateInBattleOnly", "ApplyBuff", "SetPrimaryAttributeValue"}},
        {"PotionOfRegeneration", Kind::Item, ItemType::Potion, 3, 2, 0, 0, Attr::None, {},
         "Nuclear Elixir", "Gain #regeneration",
         I::PotionOfRegeneration, DEFAULT_TINT, &Texts::PotionOfRegenerationFlavor, "",
         {"RequiresConfirmation", "PlaySoundOnUse", "ApplyBuff"}},
        {"TreeBarkArmor", Kind::Item, ItemType::Armor, 3, 3, 0, 0, Attr::Armor, {},
         "Elmer's Husk", "While equipped, you're unable to #parry",
         I::TreeBarkArmor, DEFAULT_TINT, &Texts::TreeBarkArmorFlavor, "",
         {"AddBlock", "CantParry", "SetPrimaryAttributeValue"}},
        {"HawkeyeVisor", Kind::Item, ItemType::Other, 2, 3, 0, 0, Attr::None, {},
         "Hawkeye Visor", "#Mark an unmarked enemy. Reduce the cost of tiles in the same row by 1",
         I::HawkeyeVisor, DEFAULT_TINT, &Texts::HawkeyeVisorFlavor, "",
         {"TargetedEffect", "TargetTypeUnmarkedEnemy", "CantUseInBattle", "ApplyBuff", "TriggerOnTargeted(Select(TilesInSameRowAsTarget).AndApply(AddEffectToTarget))", "IfGreater(PlaySoundOnUse)", "PlaySoundOnTarget"}},
        {"Beastslayer", Kind::Item, ItemType::Ranged, 6, 3, 0, 0, Attr::Attack, {},
         "Beastslayer", "Ranged. Deal 4 #piercing damage to target enemy. If the target is #marked, also deal the damage to enemies in the same column",
         I::BeastSlayerCrossbow, DEFAULT_TINT, &Texts::BeastslayerFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "IfTargetIsMarked(Select(EnemiesInSameColumnAsTarget).AndApply(DirectDamage))", "IfTargetIsMarked(Select(EnemiesInSameColumnAsTarget).AndApply(ShowFxOnTarget))", "ShowFxOnTarget", "DirectDamage"}},
        {"Firemaw", Kind::Item, ItemType::Ranged, 3, 3, 0, 0, Attr::Burn, {},
         "Firemaw", "Ranged. Burn 3 and #push target enemy",
         I::Firemaw, DEFAULT_TINT, &Texts::FiremawFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget", "ApplyBuff", "PushUp", "SetPrimaryAttributeValue"}},
        {"WildflowerCrown", Kind::Item, ItemType::Other, 6, 3, 0, 0, Attr::Heal, {},
         "Wildflower Crown", "Restore 3 #heart to yourself and to the first #minion in your inventory. #Depleted: Increase your base #attack-icon by 1",
         I::WildflowerCrown, DEFAULT_TINT, &Texts::WildflowerCrownFlavor, "",
         {"RequiresConfirmation", "MultiEffect([PlaySoundOnUse, Heal, HealTarget])", "WhenDepleted(IfThisTile(Flex))", "SetPrimaryAttributeValue"}},
        {"Razorwind", Kind::Item, ItemType::Ranged, 5, 3, 0, 0, Attr::Attack, {},
         "Razorwind", "Ranged. Deal 6 #piercing damage to target enemy. When you slay an enemy with this weapon, refresh the ability cooldowns of your #companion",
         I::Razorwind, DEFAULT_TINT, &Texts::RazorwindFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "PlaySoundOnTarget", "WhenSlayTargetedEnemy(MultiEffect([PlaySoundOnUse, RechargeAllAbilities]))"}},
        {"ForestCharm", Kind::Item, ItemType::Other, 4, 1, 0, 0, Attr::None, {"SkipInventory"},
         "Forest Charm", "#Instant. Summon a #card(MinionTreant)",
         I::ForestCharm, DEFAULT_TINT, &Texts::ForestCharmFlavor, "",
         {"TriggerThisAcquired(ApplySummonMinion)", "PlaySoundOnAcquired"}},
        {"HuntersRifle", Kind::Item, ItemType::Ranged, 2, 2, 0, 0, Attr::Attack, {},
         "Hunter's Rifle", "Ranged. Deal 2 #piercing damage to target enemy. If this slays them, gain 1 #coin",
         I::HuntersRifle, DEFAULT_TINT, &Texts::HuntersRifleFlavor, "",
         {"DirectDamage", "TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget", "WhenSlayTargetedEnemy(MultiEffect([PlaySoundOnUse, ShowSpinningSprites, GainGold]))"}},
        {"FlareGun", Kind::Item, ItemType::Ranged, 3, 3, 0, 0, Attr::Attack, {},
         "Flare Gun", "Ranged. Deal 3 #piercing damage to target enemy, then #mark all enemies in the row",
         I::FlareGun, DEFAULT_TINT, &Texts::FlareGunFlavor, "",
         {"DirectDamage", "TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget", "Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff)"}},
        {"JackalMask", Kind::Item, ItemType::Armor, 2, 3, 0, 0, Attr::Armor, {},
         "Jackal Mask", "#Passive: When your #minion slays an enemy, you gain #stealth",
         I::JackalMask, DEFAULT_TINT, &Texts::JackalMaskFlavor, "",
         {"AddBlock", "TriggerDefeatEnemy(IfInBelt(IfActiveUnitIsMinion(ApplyStealthToHero)))"}},
        {"CatMask", Kind::Item, ItemType::Armor, 3, 3, 0, 0, Attr::Armor, {},
         "Jungle Cat Mask", "#Passive: Your attack has #blitz",
         I::CatMask, DEFAULT_TINT, &Texts::CatMaskFlavor, "",
         {"AddBlock", "Quick"}},
        {"Bayonet", Kind::Item, ItemType::Attack, 4, 3, 0, 0, Attr::Attack, {},
         "Bayonet", "Your attack has #piercing. Reduce the cost of this weapon by 3 #coin while #overwhelmed",
         I::Bayonet, DEFAULT_TINT, &Texts::BayonetFlavor, "",
         {"AddAttack", "Piercing", "CostReduction"}},
        {"BeastlyMantle", Kind::Item, ItemType::Armor, 4, 3, 0, 0, Attr::Armor, {"IsOmittedFromEncyclopedia"},
         "Beastly Mantle", "#Passive: your base #attack-icon is increased by 2 but you can no longer equip weapons",
         I::BeastlyMantle, DEFAULT_TINT, &Texts::BeastslayerFlavor, "",
         {"AddBlock", "BlockItemActivation", "IfInBelt(PassiveBaseAttackIncrease)"}},
        {"TrappersCap", Kind::Item, ItemType::Armor, 2, 2, 0, 0, Attr::Armor, {},
         "Trapper's Cap", "When you acquire this, spawn a random trap in its place",
         I::TrappersCap, DEFAULT_TINT, &Texts::TrappersCapFlavor, "",
         {"AddBlock", "WhenAcquiredReplaceWithNew", "PlaySoundOnAcquired"}},
        {"StagHelm", Kind::Item, ItemType::Armor, 3, 3, 0, 0, Attr::Armor, {},
         "Stag Helm", "When you acquire this and when you have #depleted it, restore 4 #heart to your companion",
         I::StagHelm, DEFAULT_TINT, &Texts::StagHelmFlavor, "",
         {"AddBlock", "TriggerThisAcquired(MultiEffect([Select(TargetTypeAllCompanions).AndApply(HealTarget), PlaySoundOnUse]))", "WhenDepleted(IfThisTile(MultiEffect([Select(TargetTypeAllCompanions).AndApply(HealTarget)])))"}},
        {"WildcatTalons", Kind::Item, ItemType::Attack, 4, 3, 0, 0, Attr::Attack, {},
         "Wildcat Talons", "#Bleed 1. When you acquire this, acquire a second copy",
         I::WildcatTalons, DEFAULT_TINT, &Texts::WildcatTalonsFlavor, "",
         {"AddAttack", "TriggerThisAcquired(IfTileIsNotSpawned(CloneTarget(SpawnTileIntoBelt)))", "AfterAttacking(ConditionTileActiveInBelt(PlaySoundOnUse))", "AfterAttacking(ApplyBuff)"}},
        {"RuneBlade", Kind::Item, ItemType::Attack, 3, 3, 0, 0, Attr::Attack, {},
         "Rune Blade", "#Lifesteal 4 while attacking an enemy with #bleed",
         I::RuneBlade, DEFAULT_TINT, &Texts::RuneBladeFlavor, "",
         {"AddAttack", "Lifesteal"}},
        {"ToothOfTheForest", Kind::Item, ItemType::Attack, 2, 3, 0, 0, Attr::Attack, {},
         "Tooth of the Forest", "#Blitz. #Tag-team. Gain #stealth when you acquire this",
         I::ToothOfTheForest, DEFAULT_TINT, &Texts::ToothOfTheForestFlavor, "",
         {"AddAttack", "Quick", "TagTeam", "TriggerThisAcquired(ApplyStealthToHero)"}},
        {"PrimalArmor", Kind::Item, ItemType::Armor, 3, 2, 0, 0, Attr::Armor, {},
         "Primal Armor", "When you #parry an attack with this item, recharge all the abilities of your #companion",
         I::PrimalArmor, DEFAULT_TINT, &Texts::PrimalArmorFlavor, "",
         {"AddBlock", "WhenParry(IfInBelt(WaitForBelt(RechargeAllAbilities)))"}},
        {"RejuvenatingTunic", Kind::Item, ItemType::Armor, 3, 2, 0, 0, Attr::Armor, {},
         "Rejuvenating Tunic", "#Depleted: Gain #regeneration",
         I::RejuvenatingTunic, DEFAULT_TINT, &Texts::RejuvenatingTunicFlavor, "",
         {"AddBlock", "WhenDepleted(IfThisTile(ApplyBuff))"}},
        {"OlBessie", Kind::Item, ItemType::Ranged, 3, 2, 0, 0, Attr::Attack, {},
         "Ol'Bessie", "Ranged. #Push and deal 5 #piercing damage to target enemy",
         I::OlBessie, DEFAULT_TINT, &Texts::OlBessieFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "PlaySoundOnTarget", "PushUp"}},
        {"GoliathSlayer", Kind::Item, ItemType::Ranged, 2, 3, 0, 0, Attr::Attack, {},
         "Goliath Slayer", "Ranged. Deal 2 #piercing damage to target enemy (5 damage if target is a boss)",
         I::GoliathSlayer, DEFAULT_TINT, &Texts::GoliathSlayerFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget", "GoliathSlayer"}},
        {"MinionTreant", Kind::Minion, ItemType::Other, 0, 0, 20, 1, Attr::None, {},
         "Treant Betrayer", "A 1 #attack-icon, 20 #heart #minion",
         "", DEFAULT_TINT, nullptr, Sounds::EQUIP_TREANT,
         {"BaseMinion"}},
        {"ExplosiveTrap", Kind::Item, ItemType::Trap, 2, 1, 0, 0, Attr::Attack, {"SkipInventory", "isTrap"},
         "Explosive Trap", "Pay 2 #coin to #arm this trap. #Trigger: Deal 4 #piercing damage and #burn (4) all enemies in the same row",
         I::ExplosiveTrap, DEFAULT_TINT, &Texts::ExplosiveTrapFlavor, "",
         {"Trap", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff)))", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget)))", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(DirectDamage)))", "WhenTrapTriggered(IfThisTile(PlaySoundOnUse))", "SetPrimaryAttributeValue"}},
        {"BearTrap", Kind::Item, ItemType::Trap, 2, 1, 0, 0, Attr::Bleed, {"SkipInventory", "isTrap"},
         "Bear Trap", "Pay 2 #coin to #arm this trap. #Trigger: Apply #bleed 2 to enemies in the same row",
         I::BearTrap, DEFAULT_TINT, &Texts::BearTrapFlavor, "",
         {"Trap", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff)))", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget)))", "WhenTrapTriggered(IfThisTile(PlaySoundOnUse))", "SetPrimaryAttributeValue"}},
        {"PoisonTrap", Kind::Item, ItemType::Trap, 2, 1, 0, 0, Attr::Poison, {"SkipInventory", "isTrap"},
         "Mushroom Trap", "Pay 2 #coin to #arm this trap. #Trigger: Apply #poison 4 to enemies in the same row",
         I::PoisonTrap, DEFAULT_TINT, &Texts::PoisonTrapFlavor, "",
         {"Trap", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff)))", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget)))", "WhenTrapTriggered(IfThisTile(PlaySoundOnUse))", "SetPrimaryAttributeValue"}},
        {"FrostTrap", Kind::Item, ItemType::Trap, 1, 1, 0, 0, Attr::None, {"SkipInventory", "isTrap"},
         "Frost Trap", "Pay 1 #coin to #arm this trap. #Trigger: Apply #freeze to enemies in the same row",
         I::FrostTrap, DEFAULT_TINT, &Texts::FrostTrapFlavor, "",
         {"Trap", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff)))", "WhenTrapTriggered(IfThisTile(Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget)))", "WhenTrapTriggered(IfThisTile(PlaySoundOnUse))"}},
        {"LightningTrap", Kind::Item, ItemType::Trap, 1, 1, 0, 0, Attr::Attack, {"SkipInventory", "isTrap"},
         "Lightning Trap", "Pay 1 #coin to #arm this trap. #Trigger: Deal 1 #piercing damage to all visible enemies",
         I::LightningTrap, DEFAULT_TINT, &Texts::LightningTrapFlavor, "",
         {"Trap", "WhenTrapTriggered(IfThisTile(Select(TargetTypeVisibleMonsters).AndApply(DirectDamage)))", "WhenTrapTriggered(IfThisTile(Select(TargetTypeVisibleMonsters).AndApply(ShowFxOnTarget)))", "WhenTrapTriggered(IfThisTile(PlaySoundOnUse))", "SetPrimaryAttributeValue"}},

    };
}

std::vector<Row> PriestRows()
{
    return {
        {"Renounce", Kind::Ability, ItemType::Other, 0, 0, 0, 0, Attr::Heal, {"SkipInventory"},
         "Renounce", "#Instant. Restore 3 #heart and #mutate #trait-icon[<u><link=\"card:PerkQueen\">Queen</link></u>]",
         S::RenounceLight, Tint::DemonicPurple, &AbilityTexts::RenounceFlavor, "",
         {"Renounce"}},
        {"RenounceLight", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Renounce Light", "#Instant. Swap your starting perk with #trait-icon#card(PerkQueen). Shuffle #card(RenounceDarkness) into the deck",
         S::RenounceLight, Tint::DemonicPurple, nullptr, "",
         {"TriggerThisAcquired(MultiEffect([TransformIntoQueen, ConjureTileIntoDeck]))"}},
        {"RenounceDarkness", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Renounce Darkness", "#Instant. Swap your starting perk with #trait-icon#card(PerkPriestess). Shuffle #card(RenounceLight) into the deck",
         S::RenounceDarkness, Tint::HolyYellow, nullptr, "",
         {"TriggerThisAcquired(MultiEffect([TransformIntoVadi, ConjureTileIntoDeck]))"}},
        {"HolyFury", Kind::Ability, ItemType::Other, 2, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Holy Fury", "Swap your starting perk with #trait-icon#card(PerkPriestess) and fill your empty inventory slots with #card(Smite)",
         S::HanasFury, Tint::HolyYellow, &AbilityTexts::HolyFuryFlavor, "",
         {"TriggerThisAcquired(MultiEffect([PlaySoundOnUse, TransformIntoVadi, HolyFury]))"}},
        {"Ascendance", Kind::Ability, ItemType::Other, 6, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Ascendance", "#Instant. Increase your base #attack-icon and max #heart by 1. Cost reduced by 1 #coin for each visible #blessing",
         S::Ascendance, Tint::HolyYellow, &AbilityTexts::AscendanceFlavor, "",
         {"CostReduction", "TriggerThisAcquired(MultiEffect([PlaySoundOnUse, PlaySoundOnUse, Flex, IncreaseHeroMaxHp]))"}},
        {"Pacifism", Kind::Ability, ItemType::Other, 3, INF, 0, 0, Attr::None, {},
         "Pacifism", "Remove a non-boss enemy from the dungeon (does not count as slaying an enemy). #Overheal 2 times to recharge this",
         S::Pacifism, Tint::HolyYellow, &AbilityTexts::PacifismFlavor, "",
         {"TargetedEffect", "TargetTypeNonBossMonsters", "PlaySoundOnTarget", "ShowFxOnTarget", "RemoveTarget", "RechargeWhenOverheal"}},
        {"Vigilance", Kind::Ability, ItemType::Other, 2, INF, 0, 0, Attr::Armor, {},
         "Vigilance", "#Repent: Gain 3 #block this round (while in battle)",
         S::Vigliance, Tint::BlockPurple, &AbilityTexts::VigilantFlavor, "",
         {"RequiresConfirmation", "ApplyBuff", "ActivateInBattleOnly", "CanThisTileActivateEffect", "Repent", "SetPrimaryAttributeValue"}},
        {"CorruptingTouch", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {},
         "Corrupting Touch", "When you acquire this, swap your starting perk with #trait-icon#card(PerkQueen). Your next attack has #piercing and applies #corruption (6). #Exhaust",
         S::CorruptingTouch, Tint::DemonicPurple, &AbilityTexts::CorruptingTouchFlavor, "",
         {"WhenTileAcquired(IfThisTile(TransformIntoQueen))", "WhenHeroBeganAttack(ApplyBuff)", "Piercing"}},
        {"HolyStrike", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Attack, {},
         "Holy Strike", "Your next attack deals +4 damage and has #Lifesteal (4). #Exhaust",
         S::HolyStrike, Tint::AttackYellow, &AbilityTexts::HolyStrikeFlavor, "",
         {"AddAttack", "Lifesteal"}},
        {"Perserverance", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Armor, {},
         "Perserverance", "Gain 8 #block and #regeneration. #Exhaust. This costs 1 less if you are #overwhelmed",
         S::Perserverance, Tint::BlockPurple, &AbilityTexts::PerserveranceFlavor, "",
         {"AddBlock", "WhenDepleted(IfThisTile(ApplyBuff))", "CostReduction"}},
        {"BlindingLight", Kind::Ability, ItemType::Other, 2, INF, 0, 0, Attr::None, {},
         "Blinding Light", "#Passive. #Overheal: #Stun your opponent. Recharge after 3 rounds in battle",
         S::BlindingLight, Tint::BlockPurple, &AbilityTexts::BlindingLightFlavor, "",
         {"WhenOverheal(IfInBattle(IfCharged(MultiEffect([ApplyBuff, ShowFxOnTarget, PlaySoundOnUse, UnchargeThis]))))", "BattleRoundsToRecharge"}},
        {"HanasFury", Kind::Ability, ItemType::Other, 0, 0, 0, 0, Attr::None, {"IsOmittedFromEncyclopedia", "SkipInventory"},
         "Hana's Fury", "#Instant. Swap your starting perk with #trait-icon#card(PerkQueen) and #corrupt (2) enemies in the same row",
         S::HanasFury, Tint::DemonicPurple, nullptr, "",
         {"TriggerThisAcquired(Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff))", "TriggerThisAcquired(Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget))", "TriggerThisAcquired(TransformIntoQueen)"}},
        {"HanasGrace", Kind::Ability, ItemType::Other, 0, 0, 0, 0, Attr::None, {"IsOmittedFromEncyclopedia", "SkipInventory"},
         "Hana's Grace", "#Instant. Swap your starting perk with #trait-icon#card(PerkPriestess) and turn all curses into blessings",
         S::HanasBlessing, Tint::HolyPink, nullptr, "",
         {"WhenTileAcquired(IfThisTile(MultiEffect([TransformIntoVadi, Select(CursesOnBoard).AndApply(ReplaceTileWith)])))"}},
        {"EnlightenWeapon", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"IsPassive"},
         "Enlighten Weapon", "#Passive: Whenever you acquire a melee weapon, increase its #attack-icon by 2 and shuffle a #blessing into the deck",
         S::EnlightenWeapon, Tint::AttackYellow, &AbilityTexts::EnlightenWeaponFlavor, "",
         {"WhenTileAcquired(IfInBelt(IfTileMatchesFilter(MultiEffect([AddAttackToTarget, PlaySoundOnUse, ShowFxOnTarget, ConjureTileIntoDeck]))))"}},
        {"Shadowburn", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Attack, {},
         "Shadowburn", "Deal 6 #piercing damage to target enemy and 2 #piercing damage to yourself. Swap your starting perk with #trait-icon#card(PerkQueen)",
         S::Shadowburn, Tint::FireRed, &AbilityTexts::ShadowburnFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "TransformIntoQueen", "DirectDamage", "SelfDamage", "PlaySoundOnTarget"}},
        {"Rejuvenate", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Heal, {"SkipInventory"},
         "Rejuvenate", "#Instant. Gain #regeneration",
         S::Rejuvenate, Tint::HolyPink, &AbilityTexts::RejuvenateFlavor, "",
         {"WhenTileAcquired(IfThisTile(ApplyBuff))", "SetPrimaryAttributeValue", "PlaySoundOnAcquired"}},
        {"Devotion", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Devotion", "#Instant. Shuffle 3 #blessings into the deck",
         S::Devotion, Tint::HolyYellow, &AbilityTexts::DevotionFlavor, "",
         {"WhenTileAcquired(IfThisTile(ConjureTileIntoDeck))", "PlaySoundOnAcquired"}},
        {"Temptation", Kind::Ability, ItemType::Other, 4, 0, 0, 0, Attr::Attack, {"SkipInventory"},
         "Temptation", "#Instant. Increase your base #attack-icon by 1 for the remainder of the dungeon. Shuffle 3 #curses into the deck",
         S::Temptation, Tint::ExecuteRed, &AbilityTexts::TemptationFlavor, "",
         {"TriggerThisAcquired(PlaySoundOnUse)", "WhenTileAcquired(IfThisTile(MultiEffect([Flex, ConjureTileIntoDeck])))", "SetPrimaryAttributeValue"}},
        {"MartyrsEssence", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"SkipInventory"},
         "Martyr's Essence", "Pay 3 #heart to swap #trait-icon#card(PerkPriestess) with #trait-icon#card(PerkQueen) (or vice versa)",
         S::MartyrsEssence, Tint::RichBlue, &AbilityTexts::MartyrsEssenceFlavor, "",
         {"WhenTileAcquired(IfThisTile(ConjureTileIntoDeck))"}},
        {"IllOmens", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {},
         "Ill Omens", "#Corrupt (5) an enemy and other enemies in the same row. #Exhaust",
         S::IllOmens, Tint::DemonicPurple, &AbilityTexts::IllOmensFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "Select(EnemiesInSameRowAsTarget).AndApply(ApplyBuff)", "Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget)", "PlaySoundOnTarget"}},
        {"HanasBlessing", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::Heal, {"SkipInventory"},
         "Minor Miracle", "#Instant. Restore 6 #heart. When you acquire this, spawn a random #blessing in its spot",
         S::HanasBlessing, Tint::HolyPink, &AbilityTexts::HanasBlessingFlavor, "",
         {"WhenTileAcquired(IfThisTile(HealOnUse))", "WhenAcquiredReplaceWithNew", "PlaySoundOnAcquired", "SetPrimaryAttributeValue"}},
        {"PurgeDarkness", Kind::Ability, ItemType::Other, 1, 0, 0, 0, Attr::None, {"IsOmittedFromEncyclopedia", "SkipInventory"},
         "Purge Darkness", "#Instant. Swap your starting perk with #trait-icon#card(PerkPriestess), then restore 4 #heart",
         S::PurgeDarkness, Tint::HolyYellow, nullptr, "",
         {"TriggerThisAcquired(TransformIntoVadi)", "TriggerThisAcquired(Heal)"}},
        {"HanasProtection", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::Armor, {"IsOmittedFromEncyclopedia", "IsFusable"},
         "Hana's Protection", "Gain 0 #block. If you would gain another copy of #card(HanasProtection), instead add its #block value to this tile. #Exhaust",
         S::HolyShield, Tint::BlockPurple, nullptr, "",
         {"HanasProtection"}},
        {"FlashHeal", Kind::Ability, ItemType::Other, 0, 0, 0, 0, Attr::Heal, {},
         "Flash Heal", "Restore 4 #heart. Also restore 2 #heart when this is added to the dungeon",
         S::FlashHeal, Tint::HolyPink, &AbilityTexts::FlashHealFlavor, "",
         {"RequiresConfirmation", "PlaySoundOnUse", "Heal", "WhenTileAddedToDungeon(OnlyThisTile(HealOnUse))"}},
        {"QueensGrail", Kind::Item, ItemType::Other, 0, 1, 0, 0, Attr::None, {},
         "The Queen's Grail", "Pay 25 #heart (reduced by 3 for each enemy you've #corrupted this dungeon) to destroy *all* tiles in the deck",
         I::QueensGrail, DEFAULT_TINT, &ItemTexts::QueensGrailFlavor, "",
         {"RequireConfirmationWithHealthCost", "MultiEffect([PlaySoundOnTarget, NotifyTileUsed, EmptyDungeonDeck, SyncTopBar, ScreenShake])", "DynamicDescription"}},
        {"JudgmentalBlade", Kind::Item, ItemType::Attack, 4, 3, 0, 0, Attr::Attack, {},
         "Judgmental Blade", "When you acquire this, shuffle 5 #curses into the deck. #Depleted: Gain 1 #gold for each visible #curse",
         I::JudgmentalBlade, DEFAULT_TINT, &ItemTexts::JudmentalBladeFlavor, "",
         {"AddAttack", "TriggerThisAcquired(ConjureTileIntoDeck)", "WhenDepleted(IfThisTile(MultiEffect([Select(CursesOnBoard).AndApply(ShowSpinningSpriteOnTarget), IfGreater(PlaySoundOnUse), GainGold])))"}},
        {"HolySymbol", Kind::Item, ItemType::Other, 3, 1, 0, 0, Attr::Attack, {},
         "Holy Symbol", "Deal 2 #piercing damage to visible enemies. #Repent: Repeat this effect",
         I::HolySymbol, DEFAULT_TINT, &ItemTexts::HolySymbolFlavor, "",
         {"RequiresConfirmation", "MultiEffect([Select(TargetTypeVisibleMonsters).AndApply(ShowFxOnTarget), Select(TargetTypeVisibleMonsters).AndApply(DirectDamage), Repent, PlaySoundOnUse])", "PlaySoundOnUse", "WhenTileAddedToDungeon(SyncTileView)", "SetPrimaryAttributeValue"}},
        {"DahjasMoonshine", Kind::Item, ItemType::Potion, 2, 3, 0, 0, Attr::Heal, {},
         "Dahjas Moonshine", "Restore 4 #heart and shuffle a #curse into the deck",
         I::DAHJAS_MOONSHINE, DEFAULT_TINT, &ItemTexts::DahjasMoonshineFlavor, "",
         {"RequiresConfirmation", "Heal", "PlaySoundOnTarget", "PlaySoundOnTarget", "PlaySoundOnTarget", "ConjureTileIntoDeck"}},
        {"KikisBow", Kind::Item, ItemType::Other, 1, 3, 0, 0, Attr::None, {},
         "Kiki's Bow", "Convert target #curse into a #blessing. Swap your starting perk with #trait-icon#card(PerkPriestess) when you acquire this",
         I::KikisBow, DEFAULT_TINT, &ItemTexts::KikisHairbowFlavor, "",
         {"WhenBeforeAcquired(SilenceVelkin1Second)", "TriggerThisAcquired(TransformIntoVadi)", "TargetedEffect", "RequireTarget", "TargetTypeFilter", "ShowFxOnTarget", "PlaySoundOnTarget", "PlaySoundOnTarget", "ReplaceTileWith"}},
        {"Sharur", Kind::Item, ItemType::Attack, 4, 3, 0, 0, Attr::Attack, {},
         "Sharur", "The #attack-icon of this weapon is increased by 1 for each different enemy you've #corrupted",
         I::Sharur, DEFAULT_TINT, &ItemTexts::SharurFlavor, "",
         {"AddAttack", "AddAttack", "Sharur"}},
        {"DemonEarRosary", Kind::Item, ItemType::Attack, 2, 3, 0, 0, Attr::Attack, {},
         "Demon Ear Rosary", "The #attack-icon of this weapon is increased by 2 for each visible #curse",
         I::DemonEarRosary, DEFAULT_TINT, &ItemTexts::DemonEarRosaryFlavor, "",
         {"AddAttack", "WhenTileAddedToDungeon(IfTileMatchesFilter(MultiEffect([PlaySoundOnUse, ShowFxOnSelf])))"}},
        {"DemonicChest", Kind::Item, ItemType::Other, 3, 3, 0, 0, Attr::None, {},
         "Demonic Chest", "Destroy target #curse to #draft a tile that costs 2 #coin or less",
         I::DemonicChest, DEFAULT_TINT, &ItemTexts::DemonicChestFlavor, "",
         {"TargetedEffect", "TargetTypeFilter", "PlaySoundOnTarget", "TriggerOnTargeted(DraftCard)", "TriggerOnTargeted(RemoveTarget)"}},
        {"CoiledLeech", Kind::Item, ItemType::Attack, 3, 3, 0, 0, Attr::Attack, {},
         "Coiled Leech", "This weapon has #Lifesteal (4) when attacking enemies with full #heart",
         I::CoiledLeech, DEFAULT_TINT, &ItemTexts::CoiledLeechFlavor, "",
         {"AddAttack", "IfOpponentHasFullHealth(Lifesteal)"}},
        {"MonkeysPaw", Kind::Item, ItemType::Attack, 1, 3, 0, 0, Attr::Attack, {},
         "Monkey's Paw", "When you attack with this weapon, transform an ability in the deck into a #curse",
         I::MonkeysPaw, DEFAULT_TINT, &ItemTexts::MonkeysPawFlavor, "",
         {"AddAttack", "MonkeysPaw"}},
        {"StaffOfTheSeraphim", Kind::Item, ItemType::Other, 3, 3, 0, 0, Attr::Heal, {},
         "Staff of the Seraphim", "Restore 5 #heart",
         I::StaffOfTheSeraphim, DEFAULT_TINT, &ItemTexts::StaffOfTheSeraphimFlavor, "",
         {"RequiresConfirmation", "Heal", "PlaySoundOnUse", "SetPrimaryAttributeValue"}},
        {"CelestialMaul", Kind::Item, ItemType::Attack, 3, 3, 0, 0, Attr::Attack, {},
         "Celestial Maul", "While you have full #heart, increase the #attack-icon of this weapon by 4. Can only be used if you have #trait-icon#card(PerkPriestess)",
         I::CelestialMaul, DEFAULT_TINT, &ItemTexts::CelestialMaulFlavor, "",
         {"AddAttack", "AddAttack", "CanEquip"}},
        {"WitchHuntersCopotain", Kind::Item, ItemType::Armor, 5, 3, 0, 0, Attr::Armor, {},
         "Witch Hunter's Copotain", "When you acquire this, also acquire a copy of #card(WroughtIronTorch)",
         I::WitchHuntersCopotain, DEFAULT_TINT, &ItemTexts::WitchHuntersCopotainFlavor, "",
         {"AddBlock", "TriggerThisAcquired(IfThisTile(MultiEffect([SpawnTileIntoBelt])))"}},
        {"TheDarkestCuirass", Kind::Item, ItemType::Armor, 3, 3, 0, 0, Attr::Armor, {},
         "The Darkest Cuirass", "When you acquire this, #Corrupt (4) all visible enemies",
         I::DARKEST_CUIRASS, DEFAULT_TINT, &ItemTexts::TheDarkestCuirassFlavor, "",
         {"AddBlock", "TriggerThisAcquired(Select(TargetTypeAoe).AndApply(ShowFxOnTarget))", "TriggerThisAcquired(PlaySoundOnUse)", "TriggerThisAcquired(Select(TargetTypeAoe).AndApply(ApplyBuff))"}},
        {"AtomicBulwark", Kind::Item, ItemType::Armor, 4, 3, 0, 0, Attr::Armor, {},
         "Atomic Bulwark", "When you #parry with this item, #poison (3) your opponent",
         I::AtomicBulwark, DEFAULT_TINT, &ItemTexts::AtomicBulwarkFlavor, "",
         {"AddBlock", "WhenParry(Select(TargetTypeCurrentOpponent).AndApply(ApplyBuff))", "WhenParry(PlaySoundOnUse)"}},
        {"BramblewoodCrown", Kind::Item, ItemType::Armor, 2, 3, 0, 0, Attr::Armor, {},
         "Bramblewood Crown", "When you #block with this item, you have #Thorns equal to your total #block (0)",
         I::BramblewoodCrown, DEFAULT_TINT, &ItemTexts::BramblewoodCrownFlavor, "",
         {"AddBlock", "DynamicDescription", "Thorns"}},
        {"OpulentHand", Kind::Item, ItemType::Attack, 3, 3, 0, 0, Attr::Attack, {},
         "Opulent Hand", "When you attack a #corrupted enemy with this weapon, gain 1 #coin",
         I::OpulentHand, DEFAULT_TINT, &ItemTexts::OpulentHandFlavor, "",
         {"AddAttack", "WhenHeroAttacked(IsActiveInBelt(IfOpponentHasBuff(MultiEffect([GainGold, PlaySoundOnUse, WaitForBelt(ShowSpinningSprites)]))))"}},
        {"Dawnguard", Kind::Item, ItemType::Armor, 3, 3, 0, 0, Attr::Armor, {},
         "Dawnguard", "#Depleted: Swap your starting perk with #trait-icon#card(PerkPriestess), then restore your #heart to full",
         I::DawnGuard, DEFAULT_TINT, &ItemTexts::DawnguardFlavor, "",
         {"AddBlock", "WhenDepleted(IfThisTile(MultiEffect([PlaySoundOnUse, TransformIntoVadi, RestoreHealthToFull])))"}},
        {"ShadowCrown", Kind::Item, ItemType::Armor, 2, 2, 0, 0, Attr::Armor, {},
         "The Dark Crown", "When you #parry with this item, double the number of #corruption stacks on your opponent",
         I::ShadowCrown, DEFAULT_TINT, &ItemTexts::ShadowCrownFlavor, "",
         {"AddBlock", "WhenParry(DoubleCorruptionOnTarget)", "WhenParry(ShowFxOnTarget)", "WhenParry(MultiEffect([PlaySoundOnUse]))"}},
        {"InquisitorsFist", Kind::Item, ItemType::Attack, 2, 2, 0, 0, Attr::Attack, {},
         "Inquisitor's Fist", "While at least one #blessing is present on the board, your attack gains #Lifesteal (3)",
         I::MACE, DEFAULT_TINT, &ItemTexts::InquisitorsFistFlavor, "",
         {"AddAttack", "Lifesteal"}},
        {"BatKingsMantle", Kind::Item, ItemType::Armor, 3, 3, 0, 0, Attr::Armor, {},
         "Bat King's Mantle", "Can only be equipped if you have #trait-icon#card(PerkQueen)",
         I::BatKingsMantle, DEFAULT_TINT, &ItemTexts::BatKingsMantleFlavor, "",
         {"AddBlock", "CanEquip"}},
        {"WroughtIronTorch", Kind::Item, ItemType::Attack, 3, 3, 0, 0, Attr::Attack, {},
         "Wrought Iron Torch", "#Depleted: Swap your starting perk with #trait-icon#card(PerkQueen)",
         I::WroughtIronTorch, DEFAULT_TINT, &ItemTexts::WroughtIronTorchFlavor, "",
         {"AddAttack", "WhenDepleted(IfThisTile(TransformIntoQueen))"}},
        {"ClericsBattleStaff", Kind::Item, ItemType::Attack, 3, 3, 0, 0, Attr::Attack, {},
         "Cleric's Battlestaff", "#Overheal: Increase this weapon's #attack-icon by 1",
         I::HealingStaff, DEFAULT_TINT, &ItemTexts::ClericsBattlestaffFlavor, "",
         {"AddAttack", "WhenOverheal(IfInBelt(ApplyToIncreaseTileDamage))", "WhenOverheal(IfInBelt(PlaySoundOnUse))"}},
        {"UnsavoryRelic", Kind::Item, ItemType::Other, 1, 2, 0, 0, Attr::None, {},
         "Unsavory Relic", "#Corrupt (3) an enemy",
         I::UnsavoryRelic, DEFAULT_TINT, &ItemTexts::UnsavoryRelicFlavor, "",
         {"TargetedEffect", "TargetTypeAllMonsters", "ApplyBuff", "PlaySoundOnTarget", "PlaySoundOnTarget", "ShowFxOnTarget"}},
        {"CurseOfWeakness", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::None, {"SkipInventory", "IsCurse", "IsForbiddenToIncludeInInitialSpawn", "NotAcquireable", "NotDiscardable", "NotReplaceable"},
         "Curse of Weakness", "Your base #attack-icon is decreased by 1 against adjacent enemies. When you defeat an adjacent enemy, remove this tile from the board",
         S::CurseOfWeakness, DEFAULT_TINT, &AbilityTexts::CurseOfWeaknessFlavor, "",
         {"Untargetable", "IfBattleIsAdjacent(AddPassiveDamage)", "TriggerDefeatEnemy(IfTargetIsAdjacent(MultiEffect([RemoveThis, PlaySoundOnUse])))"}, Colors::Ability::Curse},
        {"CurseOfTongues", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::None, {"SkipInventory", "IsCurse", "IsForbiddenToIncludeInInitialSpawn", "NotDiscardable", "NotReplaceable"},
         "Curse of Tongues", "When you restore #heart, reduce the amount by 1 while this tile is on the board. Pay 2 #heart to remove it",
         S::CurseOfTongues, DEFAULT_TINT, &AbilityTexts::CurseOfTonguesFlavor, "",
         {"Untargetable", "HealthBonusOnAcquire", "ModifyHeroHealing"}, Colors::Ability::Curse},
        {"BlessingOfMagic", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::None, {"IsBlessing", "NotAcquireable"},
         "Blessing of Magic", "When you acquire an ability adjacent to this tile, gain an extra copy and remove this tile from the board",
         S::BlessingOfMagic, DEFAULT_TINT, &AbilityTexts::BlessingOfMagicFlavor, "",
         {"Untargetable", "ModifyGoldFromDiscarding", "WhenTileAcquired(IfTileMatchesFilter(IfAdjacent(PlaySoundOnUse)))", "WhenTileAcquired(IfTileMatchesFilter(IfAdjacent(PlaySoundOnUse)))", "WhenTileAcquired(IfTileMatchesFilter(IfAdjacent(CloneTarget(SpawnTileIntoBelt))))", "WhenTileAcquired(IfTileMatchesFilter(IfAdjacent(RemoveThis)))"}, Colors::Ability::Blessing},
        {"BlessingOfMight", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::None, {"IsBlessing", "NotAcquireable"},
         "Blessing of Might", "Your base #attack-icon is increased by 1 against adjacent enemies. When you defeat an adjacent enemy, remove this tile from the board",
         S::BlessingOfMight, DEFAULT_TINT, &AbilityTexts::BlessingOfMightFlavor, "",
         {"Untargetable", "ModifyGoldFromDiscarding", "IfBattleIsAdjacent(AddPassiveDamage)", "TriggerDefeatEnemy(IfTargetIsAdjacent(MultiEffect([RemoveThis, PlaySoundOnUse])))"}, Colors::Ability::Blessing},
        {"BlessingOfHealth", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::None, {"IsBlessing", "NotAcquireable"},
         "Blessing of Health", "When you defeat an adjacent enemy, restore 4 #heart and then remove this tile from the board",
         S::BlessingOfHealth, DEFAULT_TINT, &AbilityTexts::BlessingOfHealthFlavor, "",
         {"Untargetable", "ModifyGoldFromDiscarding", "TriggerDefeatEnemy(IfTargetIsAdjacent(Heal))", "TriggerDefeatEnemy(IfTargetIsAdjacent(MultiEffect([RemoveThis, PlaySoundOnUse])))"}, Colors::Ability::Blessing},
        {"BlessingOfPlenty", Kind::Ability, ItemType::Other, -1, 0, 0, 0, Attr::None, {"IsBlessing", "NotAcquireable"},
         "Blessing of Plenty", "When you defeat an adjacent enemy, gain an additional #coin and then remove this tile from the board",
         S::BlessingOfPlenty, DEFAULT_TINT, &AbilityTexts::BlessingOfPlentyFlavor, "",
         {"Untargetable", "ModifyGoldFromDiscarding", "TriggerDefeatEnemy(IfBattleIsAdjacent(MultiEffect([GainGold, ShowSpinningSprites])))", "TriggerDefeatEnemy(IfTargetIsAdjacent(MultiEffect([RemoveThis, PlaySoundOnUse])))"}, Colors::Ability::Blessing},

    };
}
// clang-format on

class HunterAndPriestCardsTest : public AbilityFixture
{
protected:
    int CountOnBoard(bool Tile::*flag)
    {
        int count = 0;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            count += (*tile).*flag ? 1 : 0;
        }
        return count;
    }

    int CountInBelt(const std::string& id)
    {
        int count = 0;
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            count += tile->Id == id ? 1 : 0;
        }
        return count;
    }
};

// The first effect of the class anywhere in the tree of the tile's effects.
template <class T> T* FindEffect(const Effect& effect)
{
    if (auto* found = dynamic_cast<T*>(const_cast<Effect*>(&effect)))
    {
        return found;
    }
    if (const auto* multi = dynamic_cast<const MultiEffect*>(&effect))
    {
        for (const auto& child : multi->Effects())
        {
            if (T* found = FindEffect<T>(*child))
            {
                return found;
            }
        }
    }
    const auto* trigger = dynamic_cast<const TriggerEffect*>(&effect);
    if (trigger != nullptr && trigger->OnTriggerEffect != nullptr)
    {
        return FindEffect<T>(*trigger->OnTriggerEffect);
    }
    return nullptr;
}

template <class T> T* FindEffect(const Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (T* found = FindEffect<T>(*effect))
        {
            return found;
        }
    }
    return nullptr;
}

void ExpectBuiltAsRow(const Tile& tile, const Row& row);

TEST_F(HunterAndPriestCardsTest, EveryHunterCardIsBuiltWithItsRow)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const auto tile = Make(row.id);
        ASSERT_NE(tile, nullptr);
        ExpectBuiltAsRow(*tile, row);
    }
}

TEST_F(HunterAndPriestCardsTest, EveryPriestCardIsBuiltWithItsRow)
{
    for (const Row& row : PriestRows())
    {
        SCOPED_TRACE(row.id);
        const auto tile = Make(row.id);
        ASSERT_NE(tile, nullptr);
        ExpectBuiltAsRow(*tile, row);
    }
}

void ExpectBuiltAsRow(const Tile& built, const Row& row)
{
    {
        const Tile* tile = &built;
        EXPECT_EQ(tile->Id, row.id);
        EXPECT_EQ(tile->Name, row.name);
        EXPECT_EQ(tile->GetDescription(), row.description);
        EXPECT_EQ(tile->Flavor, row.flavor != nullptr ? *row.flavor : std::string());
        EXPECT_EQ(tile->CustomEquipSound.value_or(""), row.equipSound);
        EXPECT_EQ(FlagsOf(*tile), row.flags);
        EXPECT_EQ(Notations(*tile), row.effects);
        switch (row.kind)
        {
        case Kind::Ability:
        {
            const Ability* ability = tile->AsAbility();
            ASSERT_NE(ability, nullptr);
            EXPECT_EQ(ability->Cost, row.cost);
            EXPECT_EQ(ability->PrimaryAttribute, row.attribute);
            EXPECT_EQ(ability->Durability->Max(), row.durability);
            EXPECT_EQ(ability->Sprite, row.sprite);
            EXPECT_TRUE(SameColor(ability->BackgroundTint, row.tint));
            EXPECT_TRUE(SameColor(ability->SpriteColor, row.spriteColor));
            break;
        }
        case Kind::Item:
        {
            const Item* item = tile->AsItem();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Cost, row.cost);
            EXPECT_EQ(item->ItemType, row.itemType);
            EXPECT_EQ(item->PrimaryAttribute, row.attribute);
            EXPECT_EQ(item->Durability->Max(), row.durability);
            EXPECT_EQ(item->Sprite, row.sprite);
            break;
        }
        case Kind::Minion:
        {
            const Minion* minion = tile->AsMinion();
            ASSERT_NE(minion, nullptr);
            EXPECT_EQ(minion->Hp->Max(), row.hp);
            EXPECT_EQ(minion->Attack, row.attack);
            break;
        }
        }
    }
}

TEST_F(HunterAndPriestCardsTest, TheRowsKeepTheirCatalogueOrderAndEveryEffectIsASavedClass)
{
    const auto order = CatalogueOrder::Tiles();
    const auto& saved = SavedTypes(static_cast<const Effect*>(nullptr));
    std::vector<Row> rows = Rows();
    for (Row& row : PriestRows())
    {
        rows.push_back(std::move(row));
    }
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        EXPECT_NE(std::find(order.begin(), order.end(), row.id), order.end());
        const auto tile = Make(row.id);
        for (const auto& effect : tile->EffectsReadOnly())
        {
            const Effect& held = *effect;
            EXPECT_NE(saved.FindType(typeid(held)), nullptr) << SimpleTypeName(typeid(held));
        }
    }
}

TEST_F(HunterAndPriestCardsTest, RapidFireFillsEachEmptySlotWithAQuickShot)
{
    for (const int carried : {0, 2, Belt::SLOT_COUNT - 1})
    {
        SCOPED_TRACE(carried);
        ClearBelt();
        for (int slot = 0; slot < carried; ++slot)
        {
            CarryNew("Spark", slot);
        }
        MonsterAt("Rat", 0);
        Dungeon().Gold = 10;
        Take(*PlaceNew("RapidFire", 4));
        EXPECT_EQ(CountInBelt("QuickShot"), Belt::SLOT_COUNT - carried);
        EXPECT_EQ(CountInBelt("RapidFire"), 0);
    }
}

// Instant abilities that would do nothing refuse to be taken, and say why; with something to
// act on they can be.
TEST_F(HunterAndPriestCardsTest, InstantAbilitiesRefuseToBeTakenWithNothingToActOn)
{
    struct Case
    {
        const char* id;
        std::vector<std::string> board;
        bool canTake;
        std::string reason;
    };
    const std::string noTargets = StringResource::Errors::NO_VALID_TARGETS_ABILITY;
    const std::vector<Case> cases{
        {"Seek", {"Ogre"}, false, noTargets},
        {"Seek", {"Ogre", "Seek"}, false, noTargets},
        {"Seek", {"Ogre", "ExplosiveTrap"}, false, noTargets},
        {"Seek", {"Ogre", "Beastslayer"}, false, noTargets},
        {"Seek", {"Ogre", "Spark"}, true, ""},
        {"LionsRoar", {"Ogre"}, false, noTargets},
        {"LionsRoar", {"Ogre", "Rat"}, true, ""},
        {"Reload", {"Rat"}, false, StringResource::Errors::ReloadMustAcquireShot},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.id) + " beside " + c.board.back());
        TheBoard().Tiles.assign(9, nullptr);
        Dungeon().Gold = 10;
        for (std::size_t cell = 0; cell < c.board.size(); ++cell)
        {
            PlaceNew(c.board[cell], static_cast<int>(cell));
        }
        const auto tile = PlaceNew(c.id, 8);
        EXPECT_EQ(tile->CanAcquire(), c.canTake);
        std::string reason;
        for (const auto& effect : tile->EffectsReadOnly())
        {
            reason = !effect->CanAcquire() && reason.empty() ? effect->CantAcquireReason() : reason;
        }
        EXPECT_EQ(reason, c.reason);
    }
}

// An aimed shot that slays its target shuffles a copy of itself into the deck only when that
// target stood in the top row; a monster it does not kill gives nothing. The slain monster's
// cell may be dealt the copy at once, so the board counts too.
TEST_F(HunterAndPriestCardsTest, AnAimedShotThatSlaysInTheTopRowShufflesACopyIntoTheDeck)
{
    struct Case
    {
        int cell;
        int health;
        int copies;
    };
    const auto copies = [this]
    {
        int count = 0;
        for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
        {
            count += card->Id == "AimedShot" ? 1 : 0;
        }
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            count += tile->Id == "AimedShot" ? 1 : 0;
        }
        return count;
    };
    for (const Case c : {Case{1, 4, 1}, Case{4, 4, 0}, Case{1, 9, 0}})
    {
        SCOPED_TRACE("cell " + std::to_string(c.cell) + ", health " + std::to_string(c.health));
        ClearBelt();
        // Another monster keeps the dungeon going once the target falls.
        MonsterAt("Rat", 8);
        const int before = copies();
        Monster& target = *MonsterAt("Rat", c.cell);
        target.Hp->SetMax(c.health);
        target.Hp->Set(c.health);
        Use(*CarryNew("AimedShot", 0), target);
        EXPECT_EQ(copies() - before, c.copies);
    }
}

TEST_F(HunterAndPriestCardsTest, LionsRoarDestroysOnlyTheWeakEnemies)
{
    auto rat = MonsterAt("Rat", 0);
    auto ogre = MonsterAt("Ogre", 1);
    Dungeon().Gold = 10;
    Take(*PlaceNew("LionsRoar", 4));
    EXPECT_LE(Hp(*rat), 0);
    EXPECT_EQ(Hp(*ogre), 8);
}

// The talons bring a second pair when taken; that copy, spawned, brings no third.
TEST_F(HunterAndPriestCardsTest, WildcatTalonsGiveOneSecondCopy)
{
    ClearBelt();
    MonsterAt("Rat", 0);
    Dungeon().Gold = 10;
    Take(*PlaceNew("WildcatTalons", 4));
    EXPECT_EQ(CountInBelt("WildcatTalons"), 2);
}

TEST_F(HunterAndPriestCardsTest, TrappersCapLeavesARandomTrapWhereItLay)
{
    ClearBelt();
    MonsterAt("Rat", 0);
    Dungeon().Gold = 10;
    Take(*PlaceNew("TrappersCap", 4));
    EXPECT_EQ(CountInBelt("TrappersCap"), 1);
    int traps = 0;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        traps += tile->isTrap ? 1 : 0;
    }
    EXPECT_EQ(traps, 1) << BoardIds();
}

// The random tiles these cards bring (a trap, a blessing, curses in the deck) are drawn with the
// run's generator: the same seed brings the same tiles, and the draw moves the generator on.
TEST_F(HunterAndPriestCardsTest, TheRandomTilesTheseCardsBringComeFromTheRunsGenerator)
{
    for (const char* id : {"TrappersCap", "HanasBlessing", "JudgmentalBlade", "Temptation"})
    {
        SCOPED_TRACE(id);
        std::vector<std::string> outcomes;
        for (int round = 0; round < 2; ++round)
        {
            TheBoard().Tiles.assign(9, nullptr);
            ClearBelt();
            DeckOf({"Ogre"});
            MonsterAt("Rat", 0);
            Dungeon().Gold = 10;
            CurrentRun::Meta()->Rng = engine::Random(1234);
            const engine::Random before = CurrentRun::Meta()->Rng;
            Take(*PlaceNew(id, 4));
            EXPECT_FALSE(CurrentRun::Meta()->Rng == before) << "the run's generator drew";
            outcomes.push_back(BoardIds() + " | " + DeckIds());
        }
        EXPECT_EQ(outcomes[0], outcomes[1]);
    }
}

// The number on each trap's card is what its trigger does, counted from one as its text says.
TEST_F(HunterAndPriestCardsTest, EachTrapShowsTheNumberItsTextPromises)
{
    struct Case
    {
        const char* id;
        std::string shown;
    };
    for (const Case& c :
         {Case{"ExplosiveTrap", "4"}, Case{"BearTrap", "2"}, Case{"PoisonTrap", "4"},
          Case{"FrostTrap", ""}, Case{"LightningTrap", "1"}})
    {
        SCOPED_TRACE(c.id);
        const auto trap = Make(c.id);
        const auto* number = FindEffect<SetPrimaryAttributeValue>(*trap);
        EXPECT_EQ(number != nullptr ? number->PrimaryAttributeString() : "", c.shown);
    }
}

// The companion's belt is looked up again when the recharge happens, so after a reload it is
// the reloaded companion's belt that recharges, not the hero's.
TEST_F(HunterAndPriestCardsTest, CompanionRechargesReachTheCompanionsBeltAfterAReload)
{
    // A run is saved only on a journey.
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    CurrentRun::Meta()->CurrentJourney = std::move(journey);
    for (const char* id : {"Quickness", "Razorwind", "PrimalArmor"})
    {
        SCOPED_TRACE(id);
        ClearBelt();
        auto vido = Make<Companion>("VidoMinion");
        Carry(vido, 0);
        vido->OwnBelt().SetTileAt(1, Make("ThickHide"));
        CarryNew("ThornyVines", 1);
        Carry(Make(id), 2);
        SaveAndLoad();

        Companion* loaded = nullptr;
        std::shared_ptr<Tile> holder;
        std::shared_ptr<Tile> vines;
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            if (auto* companion = dynamic_cast<Companion*>(tile.get()))
            {
                loaded = companion;
            }
            holder = tile->Id == id ? tile : holder;
            vines = tile->Id == "ThornyVines" ? tile : vines;
        }
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(vines, nullptr);
        std::shared_ptr<Tile> hide;
        for (const auto& tile : loaded->OwnBelt().SafeNonNullTiles())
        {
            hide = tile->Id == "ThickHide" ? tile : hide;
        }
        ASSERT_NE(hide, nullptr);
        auto* hideCounter = FindEffect<BattleRoundsToRecharge>(*hide);
        auto* vinesCounter = FindEffect<BattleRoundsToRecharge>(*vines);
        hideCounter->Apply();
        vinesCounter->Apply();
        ASSERT_FALSE(hideCounter->IsUsable());

        auto* recharge = FindEffect<RechargeAllAbilities>(*holder);
        ASSERT_NE(recharge, nullptr);
        recharge->Apply();
        EXPECT_TRUE(hideCounter->IsUsable());
        EXPECT_FALSE(vinesCounter->IsUsable()) << "the hero's own belt is not the companion's";
    }
}

// The two form-bound items are equipped only in their form; the form's perk is the key.
TEST_F(HunterAndPriestCardsTest, FormBoundItemsEquipOnlyInTheirForm)
{
    struct Case
    {
        const char* item;
        const char* perk;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"CelestialMaul", "Priestess", ""},
        {"CelestialMaul", "Queen", StringResource::Errors::CANT_EQUIP_NEED_VADI},
        {"BatKingsMantle", "Queen", ""},
        {"BatKingsMantle", "Priestess", StringResource::Errors::CANT_EQUIP_NEED_QUEEN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.item) + " with " + c.perk);
        ClearBelt();
        toasts.clear();
        TheHero().Perks.clear();
        TheHero().Perks.push_back(TileFactory::PerkById(c.perk));
        auto item = CarryNew(c.item, 0);
        Select(*item);
        if (c.refusal.empty())
        {
            EXPECT_TRUE(toasts.empty()) << toasts.front();
        }
        else
        {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts.front(), c.refusal);
        }
    }
}

TEST_F(HunterAndPriestCardsTest, VigilanceNeedsACurseOnTheBoardToRepent)
{
    auto rat = MonsterAt("Rat", 0);
    Fight(*rat);
    auto vigilance = CarryNew("Vigilance", 0);
    Select(*vigilance);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front(), StringResource::Errors::RepentNoCurses);
}

// The grail's price in health falls by 3 for each enemy corrupted this dungeon; drinking it
// empties the deck.
TEST_F(HunterAndPriestCardsTest, TheQueensGrailCostsLessForEachCorruptedEnemyAndEmptiesTheDeck)
{
    Dungeon().GlobalEffects.push_back(std::make_shared<GlobalStatListener>());
    auto grail = CarryNew("QueensGrail", 1);
    EXPECT_EQ(grail->GetDescription(),
              StringResource::Format(ItemTexts::QueensGrailDescription, 25, 3));
    auto rat = MonsterAt("Rat", 0);
    auto ogre = MonsterAt("Ogre", 1);
    auto relic = CarryNew("UnsavoryRelic", 0);
    Use(*relic, *rat);
    Use(*relic, *ogre);
    EXPECT_EQ(grail->GetDescription(),
              StringResource::Format(ItemTexts::QueensGrailDescription, 25 - 2 * 3, 3));

    TheHero().Hp = std::make_unique<Stat>(30, 30);
    DeckOf({"Ogre", "Rat"});
    Use(*grail);
    EXPECT_EQ(TheHero().CurrentHp(), 30 - 19);
    EXPECT_EQ(DeckIds(), "");
}

// The bow and Hana's grace turn curses on the board into blessings: the bow the one it is used
// on, the grace the rest.
TEST_F(HunterAndPriestCardsTest, CursesTurnIntoBlessings)
{
    TheHero().Perks.push_back(TileFactory::PerkById("Queen"));
    MonsterAt("Rat", 0);
    auto aimed = PlaceNew("CurseOfWeakness", 1);
    PlaceNew("CurseOfTongues", 2);
    auto bow = CarryNew("KikisBow", 0);
    Use(*bow, *aimed);
    EXPECT_EQ(CountOnBoard(&Tile::IsCurse), 1) << "only the curse it was used on: " << BoardIds();
    EXPECT_EQ(CountOnBoard(&Tile::IsBlessing), 1) << BoardIds();

    Dungeon().Gold = 10;
    Take(*PlaceNew("HanasGrace", 4));
    EXPECT_EQ(CountOnBoard(&Tile::IsCurse), 0) << BoardIds();
    EXPECT_EQ(CountOnBoard(&Tile::IsBlessing), 2) << BoardIds();
    ASSERT_EQ(TheHero().Perks.size(), 1u);
    EXPECT_EQ(TheHero().Perks.front()->Id, "Priestess");
}

// The curse of tongues can be taken, at the price in health its text names.
TEST_F(HunterAndPriestCardsTest, TakingTheCurseOfTonguesCostsHealth)
{
    Dungeon().Gold = 10;
    TheBoard().Tiles.assign(9, nullptr);
    MonsterAt("Rat", 0);
    TheHero().Hp = std::make_unique<Stat>(10, 20);
    auto tongues = PlaceNew("CurseOfTongues", 4);
    EXPECT_TRUE(tongues->CanAcquire());
    Take(*tongues);
    EXPECT_EQ(TheHero().CurrentHp(), 8);
}

// A second Hana's protection taken while one is in the belt fuses into it: the belt keeps one
// copy, and that copy's block grows by the block the second one brings.
TEST_F(HunterAndPriestCardsTest, ASecondHanasProtectionFusesIntoTheFirst)
{
    ClearBelt();
    auto first = CarryNew("HanasProtection", 0);
    first->AddEffect(std::make_shared<AddBlock>(3));
    MonsterAt("Rat", 0);
    auto second = PlaceNew("HanasProtection", 4);
    second->AddEffect(std::make_shared<AddBlock>(2));
    Take(*second);
    EXPECT_EQ(CountInBelt("HanasProtection"), 1);
    EXPECT_EQ(TheBelt().TileAt(0), first);
    EXPECT_EQ(first->GetDescription(),
              StringResource::Format(AbilityTexts::HanasProtectionDescription, 5));
    EXPECT_EQ(BoardIds().find("HanasProtection"), std::string::npos) << "the copy was taken";
}

// Switched to her shadow form mid-dungeon, the priest is saved and read back in that form: the
// same perk, the same card look, and her spent ability still counting.
TEST_F(HunterAndPriestCardsTest, APriestSavedInHerShadowFormResumesInIt)
{
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    CurrentRun::Meta()->CurrentJourney = std::move(journey);
    TheHero().Perks.push_back(TileFactory::PerkById("Priestess"));
    TheHero().Hp = std::make_unique<Stat>(10, 20);
    MonsterAt("Rat", 0);
    Dungeon().Gold = 10;
    Take(*PlaceNew("Renounce", 4));
    ASSERT_EQ(TheHero().Perks.size(), 1u);
    ASSERT_EQ(TheHero().Perks.front()->Id, "Queen");
    const std::string look = TheHero().HeroCardTemplatePath;
    const int hp = TheHero().CurrentHp();
    auto light = CarryNew("BlindingLight", 0);
    FindEffect<BattleRoundsToRecharge>(*light)->Apply();

    SaveAndLoad();
    // As continuing the dungeon does, once its views are back.
    Effect::NotifyGameResume();

    ASSERT_EQ(TheHero().Perks.size(), 1u);
    EXPECT_EQ(TheHero().Perks.front()->Id, "Queen");
    EXPECT_EQ(TheHero().HeroCardTemplatePath, look);
    EXPECT_EQ(TheHero().CurrentHp(), hp);
    const auto loaded = TheBelt().TileAt(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Id, "BlindingLight");
    EXPECT_FALSE(FindEffect<BattleRoundsToRecharge>(*loaded)->IsUsable());
}

// Two curses in one column and a blessing elsewhere: every curse turns, the blessing stays. A
// blessing of magic drawn into the cell beside the grace did not see the grace taken, so it must
// not copy the grace into the belt and leave the board.
TEST_F(HunterAndPriestCardsTest, HanasGraceTurnsEveryCurseOfAColumn)
{
    TheHero().Perks.push_back(TileFactory::PerkById("Queen"));
    MonsterAt("Rat", 0)->Hp = std::make_unique<Stat>(99);
    PlaceNew("CurseOfWeakness", 1);
    PlaceNew("CurseOfTongues", 4);
    auto blessing = PlaceNew("BlessingOfPlenty", 2);
    ASSERT_TRUE(blessing->IsBlessing);
    Dungeon().Gold = 10;
    Take(*PlaceNew("HanasGrace", 8));
    EXPECT_EQ(CountOnBoard(&Tile::IsCurse), 0) << BoardIds();
    EXPECT_EQ(CountOnBoard(&Tile::IsBlessing), 3) << BoardIds();
}

} // namespace
} // namespace game::testing
