#include "audio/Sounds.h"
#include "content/CatalogueOrder.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "effects/base/TriggerEffect.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "engine/json/TypeRegistry.h"
#include "model/Ability.h"
#include "model/Minion.h"
#include "model/PrimaryAttributeType.h"
#include "rules/Numbers.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/Colors.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::HasSubstr;
using ::testing::Not;
using Attr = PrimaryAttributeType;
using Tint = Colors::Ability::BackgroundTint;
using S = AbilityAssetLoader;

constexpr int INF = Numbers::INFINITE;

// The entries of the column of other settings.
enum Flag : unsigned
{
    NONE = 0,
    INSTANT = 1u << 0,
    PASSIVE = 1u << 1,
    CURSE = 1u << 2,
    NOT_ACQUIRABLE = 1u << 3,
    NOT_DISCARDABLE = 1u << 4,
    NOT_REPLACEABLE = 1u << 5,
    NOT_IN_ENCYCLOPEDIA = 1u << 6,
    NOT_IN_FIRST_NINE = 1u << 7,
    GOLD_HIDDEN = 1u << 8,
    NOT_OUT_OF_BATTLE = 1u << 9,
};

struct Row
{
    const char* id;
    std::string name;
    int cost = 0;
    Attr attribute = Attr::None;
    int durability = 0;
    engine::Color tint = Colors::Ability::DefaultBackgroundTint;
    engine::Color spriteColor = Colors::Ability::DefaultAbilityIconColor;
    unsigned flags = NONE;
    std::string sprite;
    std::vector<std::string> effects;
    // The text the tile shows, in a dungeon whose hero has 20 hit points and attacks for 2.
    std::string description;
    std::string equipSound = {};
};

constexpr engine::Color ICON = Colors::Ability::DefaultAbilityIconColor;
constexpr engine::Color RED = Colors::Ability::Red;
constexpr engine::Color CURSED = Colors::Ability::Curse;
constexpr engine::Color PURE_BLUE{0.0f, 0.0f, 1.0f, 1.0f};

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

// clang-format off
std::vector<Row> Rows()
{
    return {
        // The necromancer's abilities.
        {"Exorcism", "Exorcism", 1, Attr::None, 0, Tint::ExecuteRed, ICON, NONE, S::Exorcism,
         {"TargetedEffect", "PlaySoundOnUse", "TargetTypeFilter",
          "Select(EnemiesInSameRowAndColumn).AndApply(DirectDamage)", "RemoveTarget"},
         "Remove target blessing to destroy all non-boss enemies in the same row and column. #Exhaust"},
        {"CallOfTheDepths", "Call of the Depths", 20, Attr::None, 0, Tint::ExecuteRed, ICON, INSTANT,
         S::CallOfTheDepths,
         {"PlaySoundOnAcquired", "TriggerThisAcquired(SpawnTileIntoBelt)", "CostReduction"},
         "#Instant. Add a copy of #card(Tentacle) to your hand. Cost reduced for each health you've lost this dungeon"},
        {"SoulSurvivor", "Soul Survivor", 3, Attr::None, 0, Tint::ExecuteRed, ICON, INSTANT,
         S::SoulSurvivor, {"PlaySoundOnAcquired", "SoulSurvivor"},
         "#Instant. Destroy all your minions and destroy that many non-boss enemies on the board"},
        {"SoulBeam", "Soul Beam", 4, Attr::Attack, INF, Tint::FireRed, ICON, NONE, S::SoulBeam,
         {"TargetTypeAllMonsters", "TargetedEffect", "ShowFxOnTarget", "CantUseInBattle",
          "PlaySoundOnTarget", "SetPrimaryAttributeValue",
          "Select(EnemiesInSameColumnAsTarget).AndApply(ShowFxOnTarget)",
          "Select(EnemiesInSameColumnAsTarget).AndApply(DirectDamage)", "RechargeWhenMinionDies"},
         "Deal 2 #piercing damage to target enemy and all enemies in the same column. Recharge after a #minion dies"},
        {"ToxicBlood", "Toxic Blood", -1, Attr::None, 0, Colors::Ability::DefaultBackgroundTint, RED,
         PASSIVE | NOT_ACQUIRABLE | NOT_DISCARDABLE | NOT_REPLACEABLE, S::ToxicBlood,
         {"RequireConfirmationWithHealthCost", "WhenOtherTileInRowAcquired(AcquireThis)",
          "ModifyHeroHealing"},
         "Acquire this when you acquire another tile in the same row. While you hold this, every heal restores 1 less health"},
        {"GarbageGolem", "Garbage Golem", 12, Attr::None, 0, Tint::ToxicGreen, ICON, NONE,
         S::GarbageGolem,
         {"RequiresConfirmation", "PlaySoundOnUse", "ApplySummonMinion", "CostReduction"},
         "Summon a #card(MinionGolem). Reduce the gold cost of this ability for each tile you've discarded"},
        {"Enfeeble", "Enfeeble", 2, Attr::None, INF, Tint::BlockPurple, ICON, NONE, S::Enfeeble,
         {"RequireConfirmationWithHealthCost", "PlaySoundOnUse", "ActivateInBattleOnly",
          "SetCurrentEnemyAttackDamage", "BattleRoundsToRecharge"},
         "Pay 2 health to reduce the damage dealt by the enemy this round to 0. Recharge after 6 rounds"},
        {"CardososThirst", "Cardoso's Thirst", 2, Attr::Attack, 0, Tint::CoolGray, ICON, NONE,
         S::VAMPIRIC_BITE,
         {"TargetedEffect", "TargetTypeAllMonsters", "SetPrimaryAttributeValue",
          "PlaySoundOnTarget", "ShowFxOnTarget", "DirectDamage",
          "WhenSlayTargetedEnemy(IncreaseHeroMaxHp)", "WhenSlayTargetedEnemy(PlaySoundOnUse)"},
         "Deal 4 #piercing damage. If you slay an enemy with this, increase max health by 2, #Exhaust"},
        {"BloodMoney", "Blood Money", 0, Attr::Coin, INF, Tint::Green, ICON, NONE, S::BLOOD_MONEY,
         {"RequireConfirmationWithHealthCost", "SetPrimaryAttributeValue", "PlaySoundOnUse",
          "GainGold", "ShowSpinningSprites"},
         "Pay 2 health to gain 1 gold"},
        {"DrainEssence", "Drain Essence", 2, Attr::Heal, INF, Tint::CoolGray, ICON, NONE,
         S::CARDOSOS_THIRST,
         {"RequiresConfirmation", "ActivateInBattleOnly", "SetPrimaryAttributeValue",
          "PlaySoundOnTarget", "ShowFxOnTarget", "HealTarget", "SetCurrentEnemyAttackDamage",
          "KillMonstersToRecharge"},
         "In battle, reduce the damage of the enemy's attack to 0 and restore 4 health. Defeat 3 enemies to recharge"},
        {"Fear", "Fear", 3, Attr::None, 0, Tint::ExecuteRed, ICON, NONE, S::FEAR,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget", "Fear"},
         "Target an enemy. Destroy enemies in same row with less health than the target. #Exhaust"},
        {"Reap", "Reap", 4, Attr::Attack, 0, Tint::ExecuteRed, ICON, NONE, S::REAP,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget",
          "Select(EnemiesInSameRowAsTarget).AndApply(ShowFxOnTarget)",
          "Select(EnemiesInSameRowAsTarget).AndApply(DirectDamage)",
          "Select(EnemiesInSameRowAsTarget).AndApply(HealOnUse)", "SetPrimaryAttributeValue"},
         "Deal 4 #piercing damage to target enemy and other enemies in the same row. Restore 4 health for each enemy hit"},
        {"SkeletonParty", "Skeleton Party", 3, Attr::None, 0, Tint::MagicalPurple, ICON, NONE,
         S::SKELETON_PARTY,
         {"RequiresConfirmation", "PlaySoundOnUse", "DoMultipleTimes", "SetHealth"},
         "Reduce your health to 1 and fill the empty slots in your inventory with #card(MinionSkeleton). #Exhaust"},
        {"SoulBurst", "Soul Burst", 4, Attr::Attack, INF, Tint::FireRed, ICON, NONE, S::SOUL_BURST,
         {"RequireConfirmationWithHealthCost", "PlaySoundOnUse", "DefeatEnemiesToRecharge",
          "Select(TargetTypeAoe).AndApply(DirectDamage)",
          "Select(TargetTypeAoe).AndApply(ShowFxOnTarget)", "SetPrimaryAttributeValue"},
         "Pay 4 health to deal 4 #piercing damage to all visible enemies. Defeat 2 enemies to recharge"},
        {"VampiricBite", "Vampiric Bite", 1, Attr::Attack, 0, Tint::WarmGray, ICON, NONE,
         S::VAMPIRIC_BITE,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnUse", "ShowFxOnTarget", "Heal",
          "DirectDamage"},
         "Deal 2 #piercing damage and restore 4 health. #Exhaust"},
        {"DarkRitual", "Dark Ritual", 0, Attr::None, INF, Tint::UpgradeGreen, ICON, NONE,
         S::DARK_RITUAL,
         {"RequireConfirmationWithHealthCost", "PlaySoundOnUse", "IncreaseMinionAttackOnUse",
          "IncreaseHeroMaxHp"},
         "Pay 6 health to increase the attack of all #minions in your inventory by 1. Using this decreases your max health by 1"},
        {"PuppetMaster", "Puppet Master", 4, Attr::None, 0, Tint::ExecuteRed, ICON, NONE,
         S::PUPPET_MASTER,
         {"TargetedEffect", "TargetedEffect.TargetTypeNonBossMonsters", "PlaySoundOnUse", "ShowFxOnTarget",
          "DirectDamage", "ApplySummonMinion"},
         "Destroy target non-boss enemy and summon a #card(MinionAncientSkeleton)"},
        {"BoneArmor", "Bone Armor", 1, Attr::Armor, INF, Tint::BlockPurple, ICON, NONE, S::BONE_ARMOR,
         {"WhenMinionDies(WaitForBelt(ApplyBlockToThisTile))",
          "WhenMinionDies(WaitForBelt(PlaySoundOnUse))", "WhenMinionDies(WaitForBelt(ShowFxOnSelf))",
          "BattleRoundsToRecharge", "PlaySoundOnUse", "SetPrimaryAttributeValue"},
         "Whenever a #minion perishes, this tile gain +2 #block. Recharges after 6 rounds of combat"},
        {"Harvest", "Harvest", 1, Attr::None, 0, Tint::AttackYellow, ICON, NONE, S::HARVEST,
         {"AddAttack", "Lifesteal"},
         "Your attack is increased by 3 and has #Lifesteal equal to the total damage. #Exhaust"},
        {"Devour", "Devour", 1, Attr::None, 0, Tint::WarmGray, ICON, NONE, S::DEVOUR,
         {"TargetedEffect", "TargetedEffect.TargetTypeSpecificTileType", "PlaySoundOnUse", "ShowFxOnTarget",
          "IncreaseHeroMaxHp", "RemoveTarget"},
         "Destroy target #card(Tombstone) and increase your max health by 4 for the remainder of the dungeon. #Exhaust"},
        {"SoulLink", "Soul Link", 1, Attr::None, 0, Tint::ExecuteRed, ICON, NONE, S::SOUL_LINK,
         {"TargetedEffect", "TargetedEffect.TargetTypeNonBossMonsters", "PlaySoundOnTarget", "ShowFxOnTarget",
          "SwapCurrentHealthWithTarget"},
         "Swap your current health with the current health of a non-boss target. #Exhaust"},
        {"HeartyBones", "Hearty Bones", 2, Attr::None, 0, Tint::UpgradeGreen, ICON, INSTANT,
         S::HEARTY_BONES,
         {"TriggerThisAcquired(Select(TargetTypeAllMinions).AndApply(IncreaseMaxHpForTarget))",
          "TriggerThisAcquired(Select(TargetTypeAllMinions).AndApply(ShowFxOnTarget))",
          "PlaySoundOnAcquired"},
         "#Instant. Increase the max health of your #minions by 3"},
        {"SoulFeast", "Soul Feast", 2, Attr::None, 0, Tint::RichBlue, ICON, INSTANT, S::SOUL_FEAST,
         {"PlaySoundOnAcquired",
          "TriggerThisAcquired(Select(TargetTypeAllMinions).AndApply(IncreaseBaseAttackForTarget))",
          "TriggerThisAcquired(Select(TargetTypeAllMinions).AndApply(IncreaseMaxHpForTarget))",
          "TriggerThisAcquired(Select(TargetTypeAllMinions).AndApply(ShowFxOnTarget))"},
         "#Instant. Increase the attack and max health of your of #minions by 1"},
        {"LifeSip", "Life Sip", 1, Attr::Attack, 0, Tint::ExecuteRed, ICON, NONE, S::LIFE_SIP,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget",
          "HealTarget", "DirectDamage"},
         "Deal 2 #piercing damage and restore 3 health. #Exhaust"},

        // The base abilities.
        {"SurgingFlame", "Surging Flame", 3, Attr::Burn, 0, Tint::BurningOrange, ICON, NONE,
         S::SURGING_FLAME,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnUse", "ShowFxOnTarget",
          "ApplyBuff", "SurgingFlame"},
         "Inflict #burn (4) to target enemy, then inflict #burn (2) to each other enemy in the same row"},
        {"GustOfWind", "Gust of Wind", 1, Attr::None, INF, Tint::RichBlue, ICON, NONE,
         S::GUST_OF_WIND,
         {"TargetedEffect", "TargetTypeTilesNotInTopRow", "PlaySoundOnUse", "GustOfWind",
          "CantUseInBattle", "SpawnTilesToRecharge"},
         "Swap target tile with the top-most tile in the same column. Recharge after 2 tiles are added to the board"},
        {"Jumpstart", "Jumpstart", 3, Attr::None, 0, Tint::MagicalPurple, ICON, INSTANT, S::JUMPSTART,
         {"PlaySoundOnAcquired", "TriggerThisAcquired(Jumpstart)"},
         "Fill the empty slots in your inventory with random spells that cost 1 or less. #Exhaust"},
        {"BladeDancer", "Blade Dancer", 6, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE,
         S::BLADE_DANCER, {"RequiresConfirmation", "PlaySoundOnUse", "BladeDancer"},
         "Deal damage to all enemies equal to the number of 'Stab' tiles you've used this dungeon. #Exhaust"},
        {"Counterfeit", "Counterfeit", 3, Attr::None, 0, Tint::RichBlue, ICON, NONE, S::COUNTERFEIT,
         {"TargetedEffect", "Counterfeit"},
         "Shuffle 2 copies of target item into the deck. They have 1 durability and cost 0. #Exhaust"},
        {"NinjaTraining", "Assassin School", 3, Attr::None, 0, Tint::UpgradeGreen, ICON, NONE,
         S::NINJA_SCHOOL,
         {"RequiresConfirmation", "NinjaTraining", "TriggerThisAcquired(ApplyStealthToHero)",
          "DefeatEnemiesToRecharge"},
         "Defeat 5 enemies. When you do, use this to increase base attack by 1. Gain #stealth when you acquire this. #Exhaust"},
        {"Plaguebringer", "Plaguebringer", 4, Attr::None, 0, Tint::ToxicGreen, ICON, NONE,
         S::PLAGUEBRINGER,
         {"TargetedEffect", "Plaguebringer", "ShowFxOnTarget", "PlaySoundOnTarget"},
         "Destroy target poisoned enemy, then deal 4 #piercing damage and apply #poison (2) to all adjacent enemies. #Exhaust"},
        {"Bribe", "Bribe", 1, Attr::None, INF, Tint::RichBlue, ICON, NONE, S::BRIBE,
         {"TargetedEffect", "Bribe", "PlaySoundOnTarget", "TargetTypeNonBossMonsters"},
         "Pay 4 gold to destroy target non-boss enemy"},
        {"Pickpocket", "Pickpocket", 0, Attr::None, INF, Tint::CoolGray, ICON, NONE, S::PICKPOCKET,
         {"TargetedEffect", "TargetTypeAllMonsters", "Pickpocket", "PlaySoundOnTarget",
          "CantUseInBattle"},
         "If you have #stealth, shuffle target enemy back into deck and gain 2 gold. Lose #stealth"},
        {"FalseAlarm", "False Alarm", 1, Attr::None, 0, Tint::RichBlue, ICON, NONE, S::FALSE_ALARM,
         {"RequiresConfirmation", "FalseAlarm", "CantUseInBattle", "PlaySoundOnUse"},
         "Shuffle all enemies back into the deck. Gain #stealth to recharge this"},
        {"Cull", "Cull", 1, Attr::None, 0, Tint::ExecuteRed, ICON, NONE, S::CULL,
         {"TargetedEffect", "Cull", "ShowFxOnTarget", "PlaySoundOnTarget"},
         "Destroy a non-boss enemy that is alone in its row"},
        {"Hide", "Hide", 1, Attr::None, INF, Tint::CoolGray, ICON, NONE, S::HIDE,
         {"Hide", "RequiresConfirmation", "CantUseInBattle", "DefeatEnemiesToRecharge"},
         "Gain #stealth (while not in combat). Defeat 3 enemies to recharge"},
        {"Bounty", "Bounty", 0, Attr::Coin, 0, Tint::CoolGray, ICON, INSTANT, S::BOUNTY,
         {"Bounty", "PlaySoundOnAcquired"},
         "Whenever you defeat an enemy adjacent to this tile, add 1 gold to Bounty. Acquire this tile to gain that much gold (#Exhaust immediately)"},
        {"Boast", "Boast", 3, Attr::Heal, 0, Tint::UpgradeGreen, ICON, INSTANT, S::BOAST,
         {"RequiresConfirmation", "Boast", "PlaySoundOnUse"},
         "Increase max health by 4 and #exhaust. If this reaches the bottom row, health bonus gains +2 for rest of dungeon. Shuffle back into deck"},
        {"Intimidate", "Intimidate", 4, Attr::Attack, INF, Tint::AttackYellow, ICON, NONE,
         S::INTIMIDATE, {"Intimidate", "PlaySoundOnUse"},
         "Increase your attack by 2.  Only usable while you have more health than your opponent"},
        {"Disintegrate", "Disintegrate", 4, Attr::Attack, INF, Tint::ExecuteRed, ICON, NONE,
         S::DISINTEGRATE,
         {"TargetedEffect", "TargetTypeAllMonsters", "Disintegrate", "PlaySoundOnUse",
          "PlaySoundOnUse"},
         "#Piercing.  Each time you use this ability, increase its damage by 1.  Acquire 3 abilities to recharge"},
        {"Heist", "Heist", 1, Attr::None, 0, Tint::CoolGray, ICON, NONE, S::HEIST,
         {"Heist", "RequiresConfirmation", "PlaySoundOnUse"},
         "If the 'Next' tile is an item or ability, put it into your inventory without paying the cost. #Exhaust"},
        {"Rage", "Rage", 4, Attr::Attack, INF, Tint::ExecuteRed, ICON, NONE, S::RAGE,
         {"RageAbility"}, "Increase your damage by 3.  Take damage twice to recharge"},
        {"HiddenBlades", "Hidden Blades", 1, Attr::None, 0, Tint::UpgradeGreen, ICON, NONE,
         S::HIDDEN_BLADES, {"RequiresConfirmation", "HiddenBlades"},
         "Shuffle 2 copies of #card(Stab) into the Dungeon deck.  #Exhaust"},
        {"Slay", "Slay", 5, Attr::Attack, 0, Tint::ExecuteRed, ICON, NONE, S::SLAY,
         {"TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget", "Slay"},
         "Deal 3 #piercing damage to target enemy.  If they are slain, increase your base attack by 1 for the remainder of dungeon.  #Exhaust"},
        {"Hamstring", "Hamstring", 1, Attr::None, INF, Tint::Green, ICON, NONE, S::HAMSTRING,
         {"PlaySoundOnUse", "RequiresConfirmation", "ActivateInBattleOnly", "ApplyOncePerBattle",
          "Hamstring"},
         "Once per battle, activate this to cancel an enemy's non-attack action"},
        {"PerfectStorm", "The Perfect Storm", 0, Attr::None, 0, Colors::Ability::DefaultBackgroundTint,
         RED, NOT_ACQUIRABLE | NOT_DISCARDABLE | NOT_REPLACEABLE, S::PERFECT_STORM,
         {"GatheringStorm", "Untargetable", "OnMoveToBottomRowAction"},
         "When you acquire a tile, take 2 damage.  Enemies adjacent to the acquired tile take 2 #piercing damage.  When this tile reaches the bottom row, shuffle it back into the deck"},
        {"BattleSong", "Battle Song", 2, Attr::None, INF, Tint::UpgradeGreen, ICON, NONE, S::WARSONG,
         {"RequiresConfirmation", "PlaySoundOnUse", "BattleSong"},
         "Increase the damage of all visible melee weapons in the dungeon by 1.  Acquire any 2 weapons to recharge this."},
        {"ExplosiveRunes", "Explosive Runes", 2, Attr::None, 0, Tint::FireRed, ICON, NONE,
         S::EXPLOSIVE_RUNES,
         {"TargetedEffect", "TargetTypeAllAbilities", "ShowFxOnTarget", "PlaySoundOnTarget",
          "ExplosiveRunes"},
         "Destroy target ability.  Deal #piercing damage to adjacent enemies equal to that ability's cost + 2.  #Exhaust"},
        {"LightningStrike", "Lightning Strike", 3, Attr::Attack, 0, Tint::ElectricYellow, ICON, NONE,
         S::LIGHTNING_STRIKE,
         {"TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget",
          "LightningStrike"},
         "Deal 12 #piercing damage to target enemy, split evenly with adjacent enemies.  #Exhaust."},
        {"Knockout", "Knockout", 1, Attr::None, INF, Tint::CoolGray, ICON, NONE, S::KNOCKOUT,
         {"TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget",
          "DefeatEnemiesToRecharge", "Knockout"},
         "Shuffle target enemy back into the dungeon deck. Defeat 1 enemy to recharge this"},
        {"Slam", "Slam", 3, Attr::Attack, 0, Tint::AttackYellow, ICON, NOT_OUT_OF_BATTLE, S::SLAM,
         {"TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget",
          "ActivateInBattleOnly", "Slam"},
         "In battle, deal damage equal to your current health (*20*).  If your health is full, also #stun.  #Exhaust"},
        {"Warmblooded", "Warmblooded", 2, Attr::Heal, INF, Tint::BurningOrange, ICON, NONE,
         S::WARMBLOODED, {"RequiresConfirmation", "PlaySoundOnUse", "Warmblooded"},
         "Restore 2 health.  Recharge this whenever you #burn an enemy"},
        {"IronSkin", "Iron Skin", 2, Attr::Armor, INF, Tint::BlockPurple, ICON, NONE, S::IRON_SKIN,
         {"RequireConfirmationWithHealthCost", "IronSkin", "ActivateInBattleOnly"},
         "In battle, spend 3 health to gain 4 #block for one round"},
        {"Frenzy", "Frenzy", 99, Attr::Attack, 0, Tint::ExecuteRed, ICON, NONE, S::FRENZY,
         {"RequireConfirmationWithHealthCost", "Frenzy"},
         "Use to deal 2 damage to yourself and raise your base attack by 2 for the remainder of this battle.  #Exhaust"},
        {"StunTest", "Retaliate", 2, Attr::Attack, INF, Colors::Ability::DefaultBackgroundTint,
         PURE_BLUE, NONE, S::DOOM, {"TargetedEffect", "TargetTypeAllMonsters", "ApplyBuff"},
         "Once per battle, increase the damage of your next attack by X.  Increase X by 2 each round"},
        {"Retaliate", "Retaliate", 3, Attr::Attack, INF, Tint::AttackYellow, ICON, NONE, S::RETALIATE,
         {"ApplyOncePerBattle", "ActivateInBattleOnly", "Retaliate"},
         "Once per battle, increase the damage of your next attack by X.  Increase X by 2 each round"},
        {"ArmorUp", "Armor Up!", 2, Attr::None, 0, Tint::BlockPurple, ICON, NONE, S::ARMOR_UP,
         {"RequiresConfirmation", "PlaySoundOnTarget", "PlaySoundOnTarget", "ArmorUp"},
         "Restore the durability of all armor in your inventory to full and increase the #block value by 2.  #Exhaust"},
        {"SleightOfHand", "Sleight of Hand", 2, Attr::None, 0, Tint::MagicalPurple, ICON, NONE,
         S::SLEIGHT_OF_HAND, {"RequiresConfirmation", "SleightOfHand"},
         "Shuffle copies of each ability in your inventory into the dungeon deck. #Exhaust"},
        {"Zap", "Zap", 1, Attr::Attack, 0, Tint::ElectricYellow, ICON, NONE, S::ZAP,
         {"TargetedEffect", "ShowFxOnTarget", "PlaySoundOnTarget", "TargetTypeAllMonsters", "Zap"},
         "Deal 2 #piercing damage, plus 1 for each other copy of Zap still in the dungeon deck. #Exhaust"},
        {"Charge", "Charge", 0, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::CHARGE,
         {"TargetedEffect", "ShowFxOnTarget", "PlaySoundOnTarget", "TargetedEffect.TargetTypeBottomRowMonsters",
          "Charge"},
         "Deal your base damage (2) to target enemy in the bottom row and gain 1 #gold. #Exhaust"},

        // The curses and dooms.
        {"Doom", "Doom!", -1, Attr::None, 0, Colors::Ability::DefaultBackgroundTint, RED,
         NOT_REPLACEABLE | NOT_IN_FIRST_NINE, S::DOOM,
         {"RequireConfirmationWithHealthCost", "Doom"},
         "When this debuff is drawn, add it to your inventory. If you have 4 copies of this card in your inventory, you instantly die"},
        {"Megaton", "Megaton", -1, Attr::None, 0, Colors::Ability::DefaultBackgroundTint, RED,
         INSTANT | NOT_DISCARDABLE | NOT_REPLACEABLE | NOT_IN_FIRST_NINE | GOLD_HIDDEN, S::MEGATON,
         {"Megaton", "Untargetable"},
         "Pay 3 health to remove from the board.  If it reaches the bottom row, destroy it and take 5 damage"},
        {"CurseOfRadiation", "Curse of Radiation", -1, Attr::None, 0,
         Colors::Ability::DefaultBackgroundTint, CURSED,
         INSTANT | CURSE | NOT_DISCARDABLE | NOT_REPLACEABLE | NOT_IN_FIRST_NINE, S::RADIATION,
         {"CurseOfRadiation", "Untargetable", "HealthBonusOnAcquire"},
         "#Curse. When tiles spawn, apply #Poison (1) to yourself. Pay 2 health to remove"},
        {"CurseOfSilence", "Curse of Silence", -1, Attr::None, 0,
         Colors::Ability::DefaultBackgroundTint, CURSED,
         INSTANT | CURSE | NOT_DISCARDABLE | NOT_REPLACEABLE | NOT_IN_FIRST_NINE, S::SILENCE,
         {"CurseOfSilence", "Untargetable", "HealthBonusOnAcquire"},
         "#Curse.  Can't use abilities while this is on the board.  Pay 2 health to remove"},
        {"CurseOfGreed", "Curse of Greed", -1, Attr::None, 0, Colors::Ability::DefaultBackgroundTint,
         CURSED, INSTANT | CURSE | NOT_DISCARDABLE | NOT_REPLACEABLE | NOT_IN_FIRST_NINE, S::GREED,
         {"ModifyCost", "Untargetable", "HealthBonusOnAcquire"},
         "#Curse.  Cost to acquire all tiles is increased by 1.  Pay 2 health to remove"},
        {"Stupidity", "Stoopid", -1, Attr::None, 0, Colors::Ability::DefaultBackgroundTint, RED,
         NOT_REPLACEABLE, S::STUPIDITY, {"RequireConfirmationWithHealthCost", "Stupidity"},
         "While this debuff is in your inventory, the cost to acquire abilities is increased by 1"},

        // The spells, strikes and stances.
        {"Salvage", "Salvage", 1, Attr::None, 0, Tint::Brown, ICON, NONE, S::SALVAGE,
         {"TargetedEffect", "PlaySoundOnTarget", "TargetTypeAllItems", "Salvage"},
         "Remove target item from dungeon and full restore durability to all items in inventory. #Exhaust"},
        {"Flex", "Flex", 5, Attr::None, 0, Tint::UpgradeGreen, ICON, INSTANT, S::FLEX,
         {"TriggerThisAcquired(MultiEffect([Flex]))"},
         "Use to increase your base attack by 1 for the remainder of this dungeon. #Exhaust"},
        {"DualWield", "Dual Wield", 2, Attr::None, 0, Tint::Brown, ICON, NONE, S::DUAL_WIELD,
         {"TargetedEffect", "PlaySoundOnTarget", "PlaySoundOnTarget", "DualWield"},
         "Acquire target weapon of cost 2 or less and add an additional copy to your inventory. #Exhaust"},
        {"SpiderBite", "Spider Bite", 0, Attr::Poison, 0, Tint::ToxicGreen, ICON, NONE, S::SPIDER_BITE,
         {"TargetedEffect", "TargetTypeAllMonsters", "SpiderBite"},
         "Target is afflicted with #poison (3). #Exhaust"},
        {"ShadowBolt", "Shadow Bolt", 1, Attr::Attack, 0, Colors::Ability::DefaultBackgroundTint, ICON,
         NONE, S::SHADOWBOLT, {"TargetedEffect", "TargetTypeAllMonsters", "ShadowBolt"},
         "Deal 5 damage to an enemy.  If this doesn't defeat the enemy, lose 2 health. #Exhaust"},
        {"DesperatePrayer", "Desperate Prayer", 0, Attr::Coin, 0,
         Colors::Ability::DefaultBackgroundTint, ICON, NONE, S::DESPERATE_PRAYER,
         {"RequiresConfirmation", "DesperatePrayer"},
         "Gain 1 #gold plus 1 #gold for every 2 visible enemies. #Exhaust"},
        {"Heal", "Heal", 1, Attr::Heal, 0, Tint::HolyPink, ICON, NONE, S::HEAL,
         {"PlaySoundOnUse", "RequiresConfirmation", "Heal"}, "Restore 8 health. #Exhaust"},
        {"Dodge", "Dodge", 2, Attr::None, INF, Tint::BlockPurple, ICON, NONE, S::DODGE,
         {"TargetedEffect", "TargetTypeAllMonsters", "ActivateInBattleOnly",
          "UseAbilitiesToRecharge", "Dodge"},
         "Remove any 'attack' actions from your opponent's current attack.  Use 4 abilities to recharge"},
        {"Fireball", "Fireball", 2, Attr::Attack, 0, Tint::FireRed, ICON, NONE, S::FIREBALL,
         {"TargetTypeAllMonsters", "TargetedEffect", "ShowFxOnTarget", "PlaySoundOnTarget",
          "DirectDamage"},
         "Deal 6 #piercing damage to target enemy.  #Exhaust"},
        {"Pyroclasm", "Pyroclasm", 4, Attr::Attack, 0, Tint::FireRed, ICON, NONE, S::PYROCLASM,
         {"TargetTypeAllMonsters", "TargetedEffect", "ShowFxOnTarget", "PlaySoundOnTarget",
          "DirectDamage"},
         "Deal 15 #piercing damage to target enemy.  #Exhaust"},
        {"ElementalDestruction", "Elemental Destruction", 4, Attr::None, 0, Tint::MagicalPurple, ICON,
         NONE, S::ELEMENTAL_DESTRUCTION,
         {"RequiresConfirmation", "PlaySoundOnUse", "ElementalDestruction"},
         "Apply #burn (3) and #freeze to all visible enemies. #Exhaust"},
        {"Taunt", "Taunt", 1, Attr::None, INF, Tint::Brown, ICON, NONE, S::TAUNT,
         {"RequiresConfirmation", "Taunt", "CantUseInBattle", "DefeatEnemiesToRecharge"},
         "Shuffle non-enemy tiles into the deck and reduce their cost by 1.  Defeat 3 enemies to recharge."},
        {"Sharpen", "Sharpen", 1, Attr::None, 0, Tint::UpgradeGreen, ICON, NONE, S::SHARPEN,
         {"RequiresConfirmation", "Sharpen"},
         "Increase the base damage of all weapons on the board by 2. #Exhaust"},
        {"Icebolt", "Icebolt", 1, Attr::Attack, 0, Tint::FrozenBlue, ICON, NONE, S::ICE_BOLT,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "ShowFxOnTarget",
          "DirectDamage", "ApplyBuff"},
         "Deal 3 #piercing damage to target enemy and inflict #freeze.  #Exhaust"},
        {"LightningStorm", "Lightning Storm", 4, Attr::Attack, 0, Tint::ElectricYellow, ICON, NONE,
         S::LIGHTNING_STORM, {"RequiresConfirmation", "PlaySoundOnTarget", "LightningStorm"},
         "Deal 4 #piercing damage to all enemies on the board.  #Exhaust"},
        {"Incinerate", "Incinerate", 2, Attr::Attack, 0, Tint::BurningOrange, ICON, NONE,
         S::INCINERATE,
         {"TargetedEffect", "TargetTypeAllMonsters", "PlaySoundOnTarget", "Incinerate"},
         "Deal 4 #piercing damage to target enemy.  If target is afflicted by #burn, deal an extra #piercing 6 damage.  #Exhaust"},
        {"Stab", "Stab", 0, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::STAB,
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "ShowFxOnTarget",
          "PlaySoundOnTarget", "Stab"},
         "Deal 1 #piercing damage to target enemy.  When you acquire this, gain a second copy. #Exhaust"},
        {"Meditate", "Meditate", 2, Attr::None, 0, Tint::MagicalPurple, ICON, NONE, S::MEDITATE,
         {"Meditate", "RequiresConfirmation", "PlaySoundOnTarget"},
         "Reduce the cost of all visible abilities by 1. #Exhaust"},
        {"Blastwave", "Blastwave", 6, Attr::Attack, 0, Tint::BurningOrange, ICON, NONE, S::BLASTWAVE,
         {"RequiresConfirmation", "ShowFxOnTarget", "PlaySoundOnTarget", "Blastwave"},
         "Deal 5 #piercing damage and #burn enemies in the bottom row.  Shuffle them back into the dungeon deck. #Exhaust"},
        {"Blizzard", "Winter Winds", 3, Attr::Attack, 0, Tint::FrozenBlue, ICON, NONE, S::BLIZZARD,
         {"RequiresConfirmation", "PlaySoundOnTarget", "Blizzard"},
         "Deal 4 #piercing damage to all #frozen enemies, then freeze all enemies. #Exhaust"},
        {"Teleport", "Teleport", 0, Attr::None, 0, Tint::MagicalPurple, ICON, NONE, S::TELEPORT,
         {"RequiresConfirmation", "PlaySoundOnTarget", "HealOnUse", "Teleport"},
         "Shuffle all tiles back into the deck and restore 4 health.  If in battle, also leave battle. #Exhaust"},
        {"Shatter", "Shatter", 2, Attr::Attack, INF, Tint::FrozenBlue, ICON, NONE, S::SHATTER,
         {"MightySwing", "RequiresWeapon", "BattleRoundsToRecharge", "Shatter"},
         "Increase you attack with a weapon by 4 and apply #stun when attacking a #frozen enemy. Recharge after 8 rounds of combat"},
        {"Char", "Char", 1, Attr::None, 0, Tint::FireRed, ICON, NONE, S::CHAR,
         {"TargetedEffect", "TargetTypeAllMonsters", "ApplyBuff", "ShowFxOnTarget",
          "PlaySoundOnTarget"},
         "Inflict #burn (3) on target enemy. #Exhaust"},
        {"GutPunch", "Gut Punch", 2, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::GUT_PUNCH,
         {"TargetedEffect", "TargetTypeAllMonsters", "GutPunch", "ShowFxOnTarget",
          "PlaySoundOnTarget"},
         "Deal 4 damage (6 if the target is already damaged). #Exhaust"},
        {"ManaShield", "Mana Shield", 3, Attr::Armor, INF, Colors::Ability::DefaultBackgroundTint, ICON,
         NONE, S::MANA_SHIELD, {"ManaShield"},
         "Whenever you acquire an ability, gain #block equal to the cost.  After using this ability, reset generated #block to 0"},
        {"Vanish", "Vanish", 1, Attr::None, 0, Tint::CoolGray, ICON, NONE, S::VANISH,
         {"Vanish", "RequiresConfirmation"},
         "Gain #stealth and recharge all rechargable abilities. #Exhaust"},
        {"Eviscerate", "Eviscerate", 2, Attr::Attack, INF, Tint::ExecuteRed, ICON, NONE, S::EVISCERATE,
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "Eviscerate",
          "UseAbilitiesToRecharge", "ShowFxOnTarget", "PlaySoundOnTarget"},
         "Deal 4 #piercing damage to target enemy. Use 4 other abilities to recharge"},
        {"Backstab", "Backstab", 1, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::BACKSTAB,
         {"TargetedEffect", "Backstab", "ShowFxOnTarget", "PlaySoundOnTarget"},
         "Deal 6 #piercing damage to an enemy. Usable only against enemies that are alone in their row or if you have #stealth. #Exhaust"},
        {"Scorch", "Scorch", 1, Attr::Attack, 0, Tint::BurningOrange, ICON, NONE, S::SCORCH,
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage", "ShowFxOnTarget",
          "PlaySoundOnTarget", "ApplyBuff"},
         "Deal 3 #piercing damage to target enemy and inflict #burn (1). #Exhaust"},
        {"Smite", "Smite", 1, Attr::Attack, 0, Tint::HolyYellow, ICON, NONE, S::SMITE,
         {"TargetedEffect", "TargetTypeAllMonsters", "DirectDamage",
          "WhenHeroFullHealth(AddDirectDamage)", "ShowFxOnTarget", "PlaySoundOnTarget"},
         "Deal 3 #piercing damage (+2 piercing damage if your health is full)"},
        {"LeechMana", "Leech Mana", 1, Attr::Attack, 0, Tint::MagicalPurple, ICON, NONE, S::LEECH_MANA,
         {"TargetedEffect", "TargetTypeAllMonsters", "ShowFxOnTarget", "PlaySoundOnTarget",
          "PlaySoundOnTarget", "LeechMana"},
         "Deal 2 #piercing damage to target enemy. Reduce the cost of adjacent spells by 2. #Exhaust"},
        {"IceArmor", "Ice Armor", 4, Attr::Armor, INF, Tint::FrozenBlue, ICON, NONE, S::ICE_ARMOR,
         {"IceArmor", "SpawnTilesToRecharge"},
         "Gain 6 #block and apply #freeze to an attacking enemy.  Recharge after 6 tiles are added to the board"},
        {"BodySlam", "Body Slam", 3, Attr::Attack, INF, Tint::BlockPurple, ICON, NONE, S::BODY_SLAM,
         {"RequiresConfirmation", "ShowFxOnTarget", "PlaySoundOnTarget", "ApplyOncePerBattle",
          "ActivateInBattleOnly", "BodySlam"},
         "Once per battle, deal damage to enemy equal to your #block.  Reduce the durability of equipped items by 1"},
        {"DefensiveStance", "Defensive Stance", 3, Attr::Armor, INF, Tint::BlockPurple, ICON,
         NOT_OUT_OF_BATTLE, S::DEFENSIVE_STANCE,
         {"DefensiveStance", "ActivateInBattleOnly", "RequiresConfirmation", "ApplyOncePerBattle",
          "PlaySoundOnUse"},
         "Gain #Block (2) at the start of each turn and reduce your base attack by 1 for the remainder of battle"},
        {"Parry", "Deflect", 2, Attr::Armor, INF, Tint::BlockPurple, ICON, NONE, S::PARRY,
         {"Parry", "ApplyOncePerBattle", "ActivateInBattleOnly", "RequiresWeapon"},
         "Once per battle, when you attack with a weapon, also gain 6 #block",
         Sounds::COMBAT_EQUIP_WEAPONBUFF},
        {"Execute", "Execute", 1, Attr::None, 0, Tint::ExecuteRed, ICON, NONE, S::EXECUTE,
         {"TargetedEffect", "Execute", "ShowFxOnTarget", "PlaySoundOnTarget"},
         "Destroy a target non-boss enemy that has been damaged.  #Exhaust"},
        {"MightySwing", "Mighty Swing", 2, Attr::Attack, INF, Tint::AttackYellow, ICON, NONE,
         S::MIGHTY_SWING, {"NewMightySwing", "RequiresWeapon", "BattleRoundsToRecharge"},
         "Increase your attack by an amount equal to the damage of your equipped melee weapons. Recharges after 6 rounds of combat",
         Sounds::COMBAT_EQUIP_WEAPONBUFF},
        {"Slash", "Slash", 1, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::SLASH,
         {"MightySwing", "RequiresWeapon"},
         "Increase the damage of your next attack by 3.  #Exhaust.  (Requires weapon)",
         Sounds::COMBAT_EQUIP_WEAPONBUFF},
        {"Thrust", "Thrust", 0, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::THRUST,
         {"GainCoinsWhenAcquired", "AddDamageToAttack", "Piercing", "RequiresWeapon"},
         "Gain 1 #gold when you acquire this.  While equipped, your next attack is #piercing and does +2 damage (requires weapon).  #Exhaust.",
         Sounds::COMBAT_EQUIP_WEAPONBUFF},
        {"Cleave", "Cleave", 1, Attr::Attack, 0, Tint::AttackYellow, ICON, NONE, S::CLEAVE,
         {"RequiresConfirmation", "Cleave"},
         "Deal 5 damage to all enemies in the bottom row.  #Exhaust"},
    };
}
// clang-format on

class AbilityTablesTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(2);
    }
};

bool SameColor(engine::Color a, engine::Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(AbilityTablesTest, EveryAbilityIsBuiltWithItsRow)
{
    const std::vector<Row> rows = Rows();
    // The perfect storm, the doom and the megaton are built with the bosses' tiles.
    EXPECT_EQ(NecromancerAbilityTable().size() + BaseAbilityTable().size() + CurseTable().size() +
                  SpellAbilityTable().size() + 3,
              rows.size());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        const auto tile = Make(row.id);
        ASSERT_NE(tile, nullptr);
        const Ability* ability = tile->AsAbility();
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(ability->Id, row.id);
        EXPECT_EQ(ability->Name, row.name);
        EXPECT_EQ(ability->Cost, row.cost);
        EXPECT_EQ(ability->PrimaryAttribute, row.attribute);
        ASSERT_NE(ability->Durability, nullptr);
        EXPECT_EQ(ability->Durability->Max(), row.durability);
        EXPECT_EQ(ability->Durability->Current(), row.durability);
        EXPECT_TRUE(SameColor(ability->BackgroundTint, row.tint));
        EXPECT_TRUE(SameColor(ability->SpriteColor, row.spriteColor));
        EXPECT_EQ(ability->Sprite, row.sprite);
        EXPECT_EQ(ability->SkipInventory, (row.flags & INSTANT) != 0);
        EXPECT_EQ(ability->IsPassive, (row.flags & PASSIVE) != 0);
        EXPECT_EQ(ability->IsCurse, (row.flags & CURSE) != 0);
        EXPECT_EQ(ability->IsAcquireable, (row.flags & NOT_ACQUIRABLE) == 0);
        EXPECT_EQ(ability->IsDiscardable, (row.flags & NOT_DISCARDABLE) == 0);
        EXPECT_EQ(ability->IsReplaceable, (row.flags & NOT_REPLACEABLE) == 0);
        EXPECT_EQ(ability->IsOmittedFromEncyclopedia, (row.flags & NOT_IN_ENCYCLOPEDIA) != 0);
        EXPECT_EQ(ability->IsForbiddenToIncludeInInitialSpawn,
                  (row.flags & NOT_IN_FIRST_NINE) != 0);
        EXPECT_EQ(ability->HideGoldCost, (row.flags & GOLD_HIDDEN) != 0);
        EXPECT_EQ(ability->CanUseOutOfBattle, (row.flags & NOT_OUT_OF_BATTLE) == 0);
        EXPECT_FALSE(ability->IsBlessing || ability->isTrap || ability->isShot ||
                     ability->IsFusable || ability->CanMinionUse);
        EXPECT_EQ(ability->CustomEquipSound.value_or(""), row.equipSound);
        EXPECT_EQ(Notations(*tile), row.effects);
        EXPECT_EQ(tile->GetDescription(), row.description);
        for (const auto& effect : tile->EffectsReadOnly())
        {
            EXPECT_EQ(effect->GetTile(), tile.get());
        }
    }
}

TEST_F(AbilityTablesTest, EveryMinionIsBuiltWithItsRowAndShowsItsLiveNumbers)
{
    struct MinionRow
    {
        const char* id;
        std::string name;
        int hp;
        int attack;
        std::string skeleton;
        std::string skin;
        std::string equip;
        AttackType attackType;
        BodyType bodyType;
        std::vector<std::string> effects;
        std::string description;
    };
    const MinionRow rows[] = {
        {"MinionGolem",
         "Trash Golem",
         8,
         3,
         SkeletalMonsterAssets::MinionGolem,
         "",
         Sounds::EQUIP_TRASHGOLEM,
         AttackType::Blunt,
         BodyType::Slime,
         {"BaseMinion", "WhenTileDiscarded(HealTarget)"},
         "3 #attack-icon, 8 #heart #minion. When you discard a tile, restore 2 health to this "
         "#minion"},
        {"MinionSkeleton",
         "Skeleton",
         4,
         2,
         SkeletalMonsterAssets::MinionSkeleton,
         "skeleton1",
         Sounds::EQUIP_SKELETON,
         AttackType::Sharp,
         BodyType::Hard,
         {"BaseMinion"},
         "A basic #Minion with 4 #heart and 2 #attack-icon"},
        {"MinionAncientSkeleton",
         "Ancient Skeleton",
         6,
         3,
         SkeletalMonsterAssets::MinionSkeleton,
         "skeleton2",
         "",
         AttackType::Sharp,
         BodyType::Hard,
         {"BaseMinion"},
         "A strong #Minion with 6 #heart and 3 #attack-icon"},
    };
    EXPECT_EQ(MinionTable().size(), std::size(rows));
    for (const MinionRow& row : rows)
    {
        SCOPED_TRACE(row.id);
        const auto tile = Make(row.id);
        ASSERT_NE(tile, nullptr);
        Minion* minion = tile->AsMinion();
        ASSERT_NE(minion, nullptr);
        EXPECT_EQ(minion->Name, row.name);
        EXPECT_EQ(minion->Hp->Max(), row.hp);
        EXPECT_EQ(minion->CurrentHp(), row.hp);
        EXPECT_EQ(minion->Attack, row.attack);
        EXPECT_EQ(minion->Cost, 0);
        EXPECT_EQ(minion->SkeletalAsset, row.skeleton);
        EXPECT_EQ(minion->Skin, row.skin);
        EXPECT_EQ(minion->CustomEquipSound.value_or(""), row.equip);
        EXPECT_EQ(minion->AttackTypeForSfx, row.attackType);
        EXPECT_EQ(minion->BodyTypeForSfx, row.bodyType);
        EXPECT_TRUE(minion->Flavor.empty());
        EXPECT_TRUE(minion->IsAcquireable && minion->IsDiscardable && minion->IsReplaceable);
        EXPECT_EQ(Notations(*tile), row.effects);
        EXPECT_EQ(tile->GetDescription(), row.description);
    }
    // A skeleton that has lost two of its hit points says so without being rebuilt.
    const auto skeleton = Make("MinionSkeleton");
    skeleton->AsMinion()->Hp->Update(-2);
    EXPECT_EQ(skeleton->GetDescription(), "A basic #Minion with 2 #heart and 2 #attack-icon");
}

TEST_F(AbilityTablesTest, TheRowsKeepTheirCatalogueOrderAndEveryEffectIsASavedClass)
{
    const auto order = CatalogueOrder::Tiles();
    const auto& saved = SavedTypes(static_cast<const Effect*>(nullptr));
    std::ptrdiff_t last = -1;
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const auto at = std::find(order.begin(), order.end(), row.id);
        ASSERT_NE(at, order.end());
        EXPECT_GT(at - order.begin(), last);
        last = at - order.begin();
        const auto tile = Make(row.id);
        for (const auto& effect : tile->EffectsReadOnly())
        {
            const Effect& held = *effect;
            EXPECT_NE(saved.FindType(typeid(held)), nullptr) << SimpleTypeName(typeid(held));
        }
    }
}

TEST_F(AbilityTablesTest, TwoBuildsOfAnIdShareNothing)
{
    for (const char* id : {"SoulBeam", "Disintegrate", "BoneArmor", "MinionSkeleton"})
    {
        SCOPED_TRACE(id);
        const auto a = Make(id);
        const auto b = Make(id);
        EXPECT_NE(a->Guid, b->Guid);
        ASSERT_EQ(a->EffectsReadOnly().size(), b->EffectsReadOnly().size());
        for (std::size_t i = 0; i < a->EffectsReadOnly().size(); ++i)
        {
            EXPECT_NE(a->EffectsReadOnly()[i], b->EffectsReadOnly()[i]);
        }
    }
}

} // namespace
} // namespace game::testing
