#include "content/CatalogueOrder.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/TypeName.h"
#include "effects/base/composites/MultiEffect.h"
#include "engine/json/TypeRegistry.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Processor.h"
#include "model/Trait.h"
#include "rules/PerkUtil.h"
#include "tests/support/RunFixture.h"
#include "text/Colors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing
{
namespace
{

using H = HeroClass;

// One perk as the tables give it: its texts in English (the description as a working copy
// shows it), its colour's channels, its sticker, the classes it is offered to, whether a hero
// brings it, the processor its copies make and the kind of effect tree they make ("" for none;
// a composite lists the kinds of its parts).
struct Row
{
    const char* id;
    const char* name;
    const char* description;
    struct
    {
        int r, g, b;
    } color;
    const char* sticker;
    // As the perk's text of class names; "" offers it to every class.
    const char* classes;
    bool starting;
    const char* processor;
    const char* effect;
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> ROWS = {
        {"Queen",
         "Queen",
         "Your first attack each battle applies #corruption (3)",
         {99, 57, 234},
         "queen",
         "priest",
         true,
         "Processor",
         "MultiEffect(Queen, WhenFirstAttack, WhenFirstAttack)"},
        {"Priestess",
         "Chosen",
         "When a #curse leaves the board, deal 2 #piercing damage to each enemy in its row",
         {255, 120, 160},
         "priestess",
         "priest",
         true,
         "Processor",
         "Priestess"},
        {"Ranger",
         "Ranger",
         "Start with Vido. Enemies in the bottom row have +2 #attack-icon",
         {157, 71, 0},
         "ranger",
         "hunter",
         true,
         "Processor",
         "MultiEffect(WhenDungeonStarts, WhenTileAddedToDungeon)"},
        {"Scout",
         "Scout",
         "When you mark an enemy, restore 2 #heart",
         {255, 120, 160},
         "scout",
         "hunter",
         false,
         "Processor",
         "WhenBuffAppliedToEnemy"},
        {"Sharpshooter",
         "Sharpshooter",
         "When a ranged weapon is added to the board, reduce its cost by 1 #coin",
         {157, 71, 0},
         "sharpshooter",
         "hunter",
         false,
         "Processor",
         "WhenTileAddedToDungeon"},
        {"Trapper",
         "Trapper",
         "When traps are added to the board, #arm them",
         {64, 64, 64},
         "trapper",
         "hunter",
         false,
         "Processor",
         "WhenTileAddedToDungeon"},
        {"Sniper",
         "Sniper",
         "Deal an additional 3 #piercing damage to #marked enemies",
         {41, 128, 13},
         "sniper",
         "hunter",
         false,
         "Processor",
         "IfTargetIsMarked"},
        {"Fencer",
         "Fencer",
         "When you #parry an attack, restore 2 #heart",
         {207, 0, 182},
         "fencer",
         "warrior,priest",
         false,
         "Processor",
         "WhenParry"},
        {"Battlemage",
         "Battle Mage",
         "When you #burn or #freeze an enemy, reduce the cost of weapons in the same row by 1 ",
         {255, 252, 0},
         "battlemage",
         "abc",
         false,
         "Processor",
         "WhenBuffAppliedToEnemy"},
        {"Pure",
         "Pure",
         "When you #mutate into #perk-icon #card(PerkPriestess), convert visible #curses into "
         "#blessings",
         {0, 182, 255},
         "pure",
         "priest",
         false,
         "Processor",
         "WhenTransform"},
        {"Ventriloquist",
         "Ventriloquist",
         "Your #minions have +1 attack, but your base attack is reduced by 1. Start each dungeon "
         "with a #card(MinionSkeleton)",
         {255, 252, 0},
         "puppet_mater",
         "necromancer",
         false,
         "Processor",
         "MultiEffect(WhenDungeonStarts, BaseAttackModifier, MinionAttackModifier)"},
        {"Cannibal",
         "Cannibal",
         "Your base attack is increased by 1 while there are more than 2 #card(Tombstone) on the "
         "board",
         {255, 60, 0},
         "cannibal",
         "necromancer",
         false,
         "Processor",
         "Cannibal"},
        {"StreetRat",
         "Street Rat",
         "Add 3 #card(RoyalGuard) to the dungeon deck. The first tile you acquire is free",
         {157, 71, 0},
         "street_rat",
         "rogue,warrior,hunter,necromancer,priest",
         false,
         "Processor",
         "StreetRat"},
        {"Toxic",
         "Toxic",
         "#card(Stab) also adds #Poison (1) to target enemies that are not poisoned",
         {154, 188, 17},
         "toxic",
         "rogue",
         false,
         "Processor",
         "Toxic"},
        {"Necrodude",
         "Necrodude",
         "When you defeat an enemy, spawn a #card(Tombstone) in its place. Max health -2",
         {64, 64, 64},
         "necrodude",
         "necromancer",
         true,
         "Processor",
         "Necrodude"},
        {"Stabby",
         "Stabby",
         "#card(Stab) does +1 damage",
         {255, 252, 0},
         "stabby",
         "rogue",
         false,
         "Processor",
         "Stabby"},
        {"Riffraff",
         "Riffraff",
         "Base attack -1 (none while #Overwhelmed). Gain #stealth when attacking #solitary enemies",
         {64, 64, 64},
         "riffraff",
         "",
         true,
         "Processor",
         "MultiEffect(Riffraff, WhenOverwhelmed, AddAttack)"},
        {"Beggar",
         "Beggar",
         "Your base attack is increased by 1 while you have 0 tiles in your inventory",
         {255, 60, 0},
         "beggar",
         "warrior,mage,rogue,necromancer,priest",
         false,
         "Processor",
         "Beggar"},
        {"GreedyPerk",
         "Greedy",
         "Your base attack is increased by 1 if you have 4 or more gold, and decreased by 1 "
         "otherwise",
         {225, 220, 22},
         "rich",
         "mage,warrior,necromancer,priest,hunter",
         false,
         "Processor",
         "Greedy"},
        {"Anarchist",
         "Anarchist",
         "Every #burn applied is 1 stronger",
         {255, 60, 0},
         "anarchist",
         "mage",
         false,
         "Processor",
         "Anarchist"},
        {"Privileged",
         "Privileged",
         "You start with 8 #gold but your base #attack-icon is reduced by 1",
         {225, 220, 22},
         "privileged",
         "mage,warrior,necromancer,priest",
         false,
         "Processor",
         "Privileged"},
        {"Jester",
         "Jester",
         "Whenever you discard a tile, randomize the cost of all visible tiles (0 to 4)",
         {207, 0, 182},
         "jester",
         "warrior,mage",
         false,
         "Processor",
         "Jester"},
        {"Sturdy",
         "Sturdy",
         "Restore 2 health whenever you acquire an item from the dungeon that grants #block",
         {180, 127, 72},
         "strudy",
         "",
         true,
         "Processor",
         "Sturdy"},
        {"Champion",
         "Champion",
         "At the start of each dungeon, shuffle 3 copies of #card(Flex) into the dungeon deck",
         {255, 252, 0},
         "champion",
         "warrior",
         false,
         "Processor",
         "Champion"},
        {"Elementalist",
         "Elementalist",
         "Your base attack is increased by 1 vs targets that are afflicted by #burn, #poison, or "
         "#freeze",
         {0, 182, 255},
         "elementalist",
         "mage,rogue",
         false,
         "Processor",
         "Elementalist"},
        {"Thorny",
         "Thorny",
         "While you have at least 4 #block, also gain #Thorns (2)",
         {37, 188, 17},
         "thorny",
         "warrior",
         false,
         "Processor",
         "Thorny"},
        {"MartialArtist",
         "Martial Artist",
         "Your base attack is increased by +1 (-1 while you have a weapon equipped)",
         {255, 252, 0},
         "martial_artist",
         "warrior,necromancer,priest,rogue",
         false,
         "Processor",
         "MartialArtist"},
        {"Arcanist",
         "Arcanist",
         "Whenever you acquire an ability, deal 1 #piercing damage to the topmost enemy in the "
         "same column",
         {0, 182, 255},
         "arcanist",
         "",
         true,
         "Processor",
         "Arcanist"},
        {"Scrappy",
         "Scrappy",
         "Gain 2 additional health when discarding a tile. Max health reduced by 4",
         {248, 130, 34},
         "scrappy",
         "mage,warrior,rogue,priest,hunter",
         false,
         "ScrappyProcessor",
         ""},
        {"Forester",
         "Forester",
         "Once per dungeon, when you replace a tile in your inventory, shuffle 2 free copies of "
         "the tile into the deck",
         {37, 188, 17},
         "forester",
         "",
         false,
         "Processor",
         "Forester"},
        {"Bandit",
         "Bandit",
         "Your #attack-icon is increased by 1 against #solitary enemies but your deck size is "
         "decreased by 1",
         {64, 64, 64},
         "bandit",
         "",
         false,
         "Processor",
         "Bandit"},
        {"Peaceful",
         "Peaceful",
         "When a weapon is #depleted, restore 4 #heart",
         {255, 120, 160},
         "peaceful",
         "",
         false,
         "Processor",
         "WhenDepleted"},
        {"Reaper",
         "Reaper",
         "Your base #attack-icon is increased by 1 against damaged enemies",
         {255, 252, 0},
         "reaper",
         "",
         false,
         "Processor",
         "Reaper"},
        {"Salamander",
         "Salamander",
         "The first time you'd take fatal damage each dungeon, set your #heart to 1 and gain "
         "#regeneration",
         {37, 188, 17},
         "salamander",
         "",
         false,
         "Processor",
         "WhenFatalDamage"},
        {"Devoted",
         "Devoted",
         "At the start of each dungeon, shuffle 3 random #blessings into the dungeon deck",
         {255, 120, 160},
         "devoted",
         "",
         false,
         "Processor",
         "MultiEffect(WhenDungeonStarts)"},
        {"Judicator",
         "Judicator",
         "Per dungeon, once you've taken 15 damage, your base attack is +1 for the remainder of "
         "the "
         "dungeon (0/15)",
         {255, 120, 160},
         "judciator",
         "",
         false,
         "Processor",
         "Judicator"},
        {"Chill",
         "Chill",
         "After you attack an enemy in battle, apply #freeze",
         {0, 182, 255},
         "chill",
         "",
         false,
         "Processor",
         "Chill"},
        {"Ghostly",
         "Ghostly",
         "While you have 2 or less health, you have #stealth",
         {64, 64, 64},
         "ghostly",
         "",
         false,
         "Processor",
         "Ghostly"},
        {"Cautious",
         "Cautious",
         "You can no longer parry, but each equipped weapon adds 2 #block",
         {207, 0, 182},
         "cautious",
         "",
         false,
         "Processor",
         "Cautious"},
        {"Hornet",
         "Hornet",
         "After you attack with a weapon, inflict #poison.  Deal +1 damage vs poisoned enemies",
         {154, 188, 17},
         "hornet",
         "",
         false,
         "Processor",
         "Hornet"},
        {"Scrapper",
         "Scrapper",
         "Your base attack is increased by 2 while attacking enemies with armor or #block",
         {99, 57, 234},
         "scrapper",
         "",
         false,
         "Processor",
         "Scrapper"},
        {"PackRat",
         "Pack Rat",
         "Your base attack is increased by 1 while you have 4 tiles in your inventory",
         {41, 128, 13},
         "packRat",
         "",
         false,
         "Processor",
         "PackRat"},
        {"Radioactive",
         "Radioactive",
         "#Poison enemies when they spawn",
         {154, 188, 17},
         "radioactive",
         "",
         false,
         "Processor",
         "Radioactive"},
        {"Valiant",
         "Valiant",
         "While there are 6 or more enemies on the board, gain +2 attack",
         {225, 220, 22},
         "valiant",
         "",
         false,
         "Processor",
         "Valiant"},
        {"ScaredyCat",
         "Scaredy Cat",
         "Whenever you flee from battle, gain 2 #block",
         {207, 0, 182},
         "scaredy_cat",
         "",
         false,
         "Processor",
         "ScaredyCat"},
        {"Miner",
         "Miner",
         "Max health increased by 2.  When you acquire this perk, gain 100 gems",
         {64, 64, 64},
         "miner",
         "",
         false,
         "Processor",
         "Miner"},
        {"Brewer",
         "Brewer",
         "While in a dungeon, whenever you acquire a potion, add a second copy to your inventory",
         {255, 252, 0},
         "brewer",
         "",
         false,
         "Processor",
         "Brewer"},
        {"Adventurer",
         "Adventurer",
         "Start each dungeon with a copy of #card(ShortSword), #card(ChainMail), and "
         "#card(Matches)",
         {157, 71, 0},
         "adventurer",
         "",
         false,
         "Processor",
         "Effect"},
        {"OneArmed",
         "One-Armed",
         "You can only equip 1 item at a time, but items cost 1 less",
         {255, 120, 160},
         "one_armed",
         "",
         false,
         "Processor",
         "OneArmed"},
        {"Crafty",
         "Brawler",
         "Deal 1 additional damage to #stunned enemies",
         {255, 252, 0},
         "brawler",
         "",
         false,
         "Processor",
         "Crafty"},
        {"Savage",
         "Savage",
         "When you defeat an enemy, add a copy of #card(Frenzy) to your inventory (if room)",
         {255, 60, 0},
         "savage",
         "",
         false,
         "Processor",
         "Savage"},
        {"BalancedPerk",
         "Balanced",
         "The base cost of all your abilities is 2",
         {207, 0, 182},
         "balanced",
         "",
         false,
         "Processor",
         "Balanced"},
        {"Poet",
         "Poet",
         "Whenever you acquire a 1-cost ability from the bottom row, gain an extra copy",
         {207, 0, 182},
         "poet",
         "",
         false,
         "Processor",
         "Poet"},
        {"Tinker",
         "Tinker",
         "For every 2 items you discard, restore 1 durability to a random item in your inventory "
         "(0/2)",
         {233, 96, 56},
         "tinker",
         "",
         false,
         "Processor",
         "Tinker"},
        {"Intelligent",
         "Intelligent",
         "Increase your max deck size by 3",
         {0, 182, 255},
         "intelligent",
         "",
         false,
         "Processor",
         "Intelligent"},
        {"Giantslayer",
         "Giantslayer",
         "Your base attack is increased by 2 vs bosses",
         {255, 60, 0},
         "giantslayer",
         "",
         false,
         "Processor",
         "Giantslayer"},
        {"Warmonger",
         "Warmonger",
         "Your melee weapons deal an additional 1 damage",
         {255, 252, 0},
         "warmonger",
         "",
         false,
         "Processor",
         "Warmonger"},
        {"Alchemist",
         "Alchemist",
         "At the start of each dungeon, shuffle 3 random potions into the dungeon deck",
         {0, 231, 122},
         "alchemist",
         "",
         false,
         "Processor",
         "Alchemist"},
        {"Sneaky",
         "Sneaky",
         "Your first attack each battle deals +1 damage",
         {118, 67, 113},
         "sneaky",
         "",
         false,
         "Processor",
         "SneakyProcessor"},
        {"Acolyte",
         "Acolyte",
         "Whenever you start a dungeon, shuffle 2 random abilities into the dungeon deck",
         {45, 233, 213},
         "archmage",
         "",
         false,
         "AcolyteProcessor",
         ""},
        {"Rich",
         "Rich",
         "Gain 2 #gold at the start of each dungeon",
         {233, 204, 45},
         "greedy",
         "",
         false,
         "RichProcessor",
         ""},
        {"Blessed",
         "Blessed",
         "Whenever you acquire an ability, restore 1 health",
         {255, 141, 227},
         "bless",
         "",
         false,
         "Processor",
         "Blessed"},
        {"Vampire",
         "Vampire",
         "Restore 2 health whenever you defeat an enemy.  Discarding tiles no longer restores "
         "health",
         {126, 46, 106},
         "vampire",
         "",
         false,
         "VampireProcessor",
         ""},
        {"Berserker",
         "Berserker",
         "Whenever you attack with two equipped weapons, add 3 to your total damage",
         {255, 60, 0},
         "berserker",
         "",
         false,
         "BerserkerProcessor",
         ""},
        {"Survivor",
         "Survivor",
         "If your health is below 50% after combat, restore 2 health",
         {255, 60, 0},
         "survivor",
         "",
         false,
         "SurvivorProcessor",
         ""},
        {"Stout",
         "Stout",
         "Increase max health by 6",
         {157, 71, 0},
         "tough2",
         "",
         false,
         "StoutProcessor",
         ""},
        {"Crusader",
         "Crusader",
         "If you have full #heart, increase your base #attack-icon by 1",
         {255, 252, 0},
         "crusader",
         "",
         false,
         "CrusaderProcessor",
         ""},
    };
    return ROWS;
}

std::string KindOf(const Effect* effect)
{
    if (effect == nullptr)
    {
        return {};
    }
    const std::string own = SimpleTypeName(typeid(*effect));
    const auto* composite = dynamic_cast<const MultiEffect*>(effect);
    if (composite == nullptr)
    {
        return own;
    }
    std::string parts;
    for (const auto& part : composite->Effects())
    {
        parts += (parts.empty() ? "" : ", ") + KindOf(part.get());
    }
    return own + "(" + parts + ")";
}

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Trait>>& perks)
{
    std::vector<std::string> ids;
    for (const auto& perk : perks)
    {
        ids.push_back(perk->Id);
    }
    return ids;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class PerkTableTest : public RunFixture
{
};

TEST_F(PerkTableTest, EveryRowAsTheTablesGiveIt)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const std::shared_ptr<Trait> prototype = TileFactory::PerkPrototypeById(row.id);
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->Id, row.id);
        EXPECT_EQ(prototype->Name, row.name);
        const engine::Color color = ColorFromBytes(row.color.r, row.color.g, row.color.b);
        EXPECT_EQ(prototype->Color.r, color.r);
        EXPECT_EQ(prototype->Color.g, color.g);
        EXPECT_EQ(prototype->Color.b, color.b);
        EXPECT_EQ(prototype->Color.a, 1.0f);
        EXPECT_EQ(prototype->TraitAssetPath, row.sticker);
        EXPECT_EQ(prototype->IncludedClasses, row.classes);
        EXPECT_EQ(prototype->IsStartingPerk, row.starting);
        // A prototype carries the generators, never objects of its own.
        EXPECT_EQ(prototype->Processor, nullptr);
        EXPECT_EQ(prototype->Effect, nullptr);
        ASSERT_TRUE(static_cast<bool>(prototype->ProcessorGenerator));
        EXPECT_EQ(static_cast<bool>(prototype->EffectGenerator), std::string(row.effect) != "");

        const std::shared_ptr<Trait> copy = TileFactory::PerkById(row.id);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->Processor, nullptr);
        const auto& processor = *copy->Processor;
        EXPECT_EQ(SimpleTypeName(typeid(processor)), row.processor);
        EXPECT_EQ(KindOf(copy->Effect.get()), row.effect);
        EXPECT_EQ(copy->GetDescription(), row.description);
        if (copy->Effect != nullptr)
        {
            ASSERT_NE(copy->Effect->GetTile(), nullptr);
            EXPECT_EQ(copy->Effect->GetTile()->Id, row.id);
        }
    }
}

TEST_F(PerkTableTest, TheCatalogueListsTheRowsInOrderAndEveryEffectIsASavedClass)
{
    // The enumeration follows the catalogue's order of perks, and holds every row once.
    const auto order = CatalogueOrder::Perks();
    const std::vector<std::string> expected(order.begin(), order.end());
    EXPECT_EQ(TileFactory::PerkIds(), expected);
    EXPECT_EQ(IdsOf(TileFactory::AllTraits()), expected);
    std::vector<std::string> rows;
    for (const Row& row : Rows())
    {
        rows.emplace_back(row.id);
    }
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, sorted);

    const auto& saved = SavedTypes(static_cast<const Effect*>(nullptr));
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.id);
        const auto copy = TileFactory::PerkById(row.id);
        std::vector<const Effect*> tree;
        if (copy->Effect != nullptr)
        {
            tree.push_back(copy->Effect.get());
        }
        if (const auto* composite = dynamic_cast<const MultiEffect*>(copy->Effect.get()))
        {
            for (const auto& part : composite->Effects())
            {
                tree.push_back(part.get());
            }
        }
        for (const Effect* effect : tree)
        {
            EXPECT_NE(saved.FindType(typeid(*effect)), nullptr) << SimpleTypeName(typeid(*effect));
        }
    }
}

TEST_F(PerkTableTest, EachClassIsOfferedItsOwnPerksAndThoseOfEveryHero)
{
    const auto all = TileFactory::AllTraits();
    const std::map<HeroClass, std::size_t> sizes = {
        {H::warrior, 48}, {H::priest, 46},      {H::rogue, 45},
        {H::mage, 45},    {H::necromancer, 45}, {H::hunter, 45},
    };
    for (const auto& [heroClass, size] : sizes)
    {
        SCOPED_TRACE(static_cast<int>(heroClass));
        const auto ids = IdsOf(PerkUtil::PerkListForHero(heroClass, all));
        EXPECT_EQ(ids.size(), size);
        for (const Row& row : Rows())
        {
            if (row.starting || std::string(row.id) == "Battlemage")
            {
                EXPECT_FALSE(Holds(ids, row.id));
            }
        }
        EXPECT_TRUE(Holds(ids, "Forester"));
        const bool fences = heroClass == H::warrior || heroClass == H::priest;
        EXPECT_EQ(Holds(ids, "Fencer"), fences);
    }
    const auto warrior = IdsOf(PerkUtil::PerkListForHero(H::warrior, all));
    for (const char* id : {"Fencer", "StreetRat", "Beggar", "GreedyPerk", "Privileged", "Jester",
                           "Champion", "Thorny", "MartialArtist", "Scrappy"})
    {
        EXPECT_TRUE(Holds(warrior, id)) << id;
    }
    const auto hunter = IdsOf(PerkUtil::PerkListForHero(H::hunter, all));
    for (const char* id :
         {"Scout", "Sharpshooter", "Trapper", "Sniper", "StreetRat", "GreedyPerk", "Scrappy"})
    {
        EXPECT_TRUE(Holds(hunter, id)) << id;
    }
    // The list keeps the catalogue's order.
    std::vector<std::string> inOrder = warrior;
    const auto order = TileFactory::PerkIds();
    std::sort(inOrder.begin(), inOrder.end(),
              [&order](const std::string& a, const std::string& b) {
                  return std::find(order.begin(), order.end(), a) <
                         std::find(order.begin(), order.end(), b);
              });
    EXPECT_EQ(warrior, inOrder);
}

TEST_F(PerkTableTest, WorkingCopiesShareNoObjectAndPrototypesNone)
{
    const auto first = TileFactory::PerkById("Salamander");
    const auto second = TileFactory::PerkById("Salamander");
    ASSERT_NE(first->Effect, nullptr);
    EXPECT_NE(first->Effect, second->Effect);
    EXPECT_NE(first->Effect->GetTile(), second->Effect->GetTile());
    EXPECT_NE(first->Processor, second->Processor);

    const auto stout = TileFactory::PerkById("Stout");
    ASSERT_NE(stout->Processor, nullptr);
    const auto& stoutProcessor = *stout->Processor;
    EXPECT_EQ(SimpleTypeName(typeid(stoutProcessor)), "StoutProcessor");
    EXPECT_EQ(stout->Effect, nullptr);
    EXPECT_EQ(stout->GetDescription(), "Increase max health by 6");
    EXPECT_EQ(TileFactory::PerkPrototypeById("Ranger")->Description,
              "Start with Vido. Enemies in the bottom row have +2 #attack-icon");
    EXPECT_EQ(TileFactory::PerkPrototypeById("Judicator")->Description,
              "Per dungeon, once you've taken {0} damage, your base attack is +1 for the "
              "remainder of the dungeon ({1}/{2})");
    EXPECT_EQ(TileFactory::PerkById("NoSuchPerk"), nullptr);
}

TEST_F(PerkTableTest, EveryHeroStartsWithItsStartingPerk)
{
    const std::map<HeroClass, std::string> starting = {
        {H::warrior, "Sturdy"}, {H::rogue, "Riffraff"},        {H::priest, "Priestess"},
        {H::mage, "Arcanist"},  {H::necromancer, "Necrodude"}, {H::hunter, "Ranger"},
    };
    for (const auto& [heroClass, id] : starting)
    {
        SCOPED_TRACE(id);
        const auto hero = HeroFactory::CreateHero(heroClass);
        ASSERT_EQ(hero->Perks.size(), 1u);
        EXPECT_EQ(hero->Perks.front()->Id, id);
        EXPECT_TRUE(hero->Perks.front()->IsStartingPerk);
        // The run hero's perk is the prototype: only the dungeon's copies act.
        EXPECT_EQ(hero->Perks.front()->Effect, nullptr);
        EXPECT_EQ(hero->Perks.front()->Processor, nullptr);
        EXPECT_EQ(HeroFactory::StartingPerkId(heroClass), id);
    }
}

} // namespace
} // namespace game::testing
