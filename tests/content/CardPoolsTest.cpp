#include "content/CardPools.h"

#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/Gashapon.h"
#include "core/GlobalProvider.h"
#include "engine/Random.h"
#include "model/Ability.h"
#include "model/DailyChallenge.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/HeroUtil.h"
#include "rules/RunModifiers.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game
{
namespace
{

class CardPoolsTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        // Every id builds a plain item, so every row can be drawn.
        TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                      { return [] { return std::make_shared<Item>(); }; });
    }
    void TearDown() override
    {
        CardPools::LoadFromText({});
        Storage::Instance().ActiveSave = nullptr;
        RunFixture::TearDown();
    }

    static std::vector<std::string> PoolIds(HeroClass heroClass)
    {
        std::vector<std::string> ids;
        for (const auto& row : CardPools::CardEntriesForHero(heroClass))
        {
            ids.push_back(row.TileId);
        }
        return ids;
    }

    // Tickets per id of the class's bag.
    static std::map<std::string, int> Tickets(HeroClass heroClass, int minRarity = 0)
    {
        std::map<std::string, int> counts;
        Gashapon bag = CardPools::CreateGashaponForHero(heroClass, {}, minRarity);
        for (const Ticket& ticket : bag.AllTickets())
        {
            ++counts[ticket.Id];
        }
        return counts;
    }

    static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
    {
        std::vector<std::string> ids;
        for (const auto& tile : tiles)
        {
            ids.push_back(tile->Id);
        }
        return ids;
    }
};

TEST_F(CardPoolsTest, TheHeaderShortLinesAndCarriageReturnsAreNotRows)
{
    const char* table = "ShortSword,warrior,0,0\n"
                        "LongSword,warrior,0,0\n"
                        "\n"
                        "Axe,mage,0\n"
                        "Dagger,rogue,0,1,extra columns\n"
                        "Cheater,rogue,0,-5\n"
                        "Unknown,wizard,0,0\n";
    for (const std::string& lineEnd : {std::string("\n"), std::string("\r\n")})
    {
        SCOPED_TRACE(lineEnd.size());
        std::string text = table;
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + lineEnd.size()))
        {
            text.replace(at, 1, lineEnd);
        }
        CardPools::LoadFromText(text);
        EXPECT_EQ(PoolIds(HeroClass::warrior), std::vector<std::string>{"LongSword"})
            << "the first line is a header, whatever it holds";
        EXPECT_EQ(PoolIds(HeroClass::rogue), std::vector<std::string>{"Dagger"});
        EXPECT_EQ(CardPools::EntryForTileId("Dagger").Rarity, 1);
        EXPECT_EQ(CardPools::EntryForTileId("Axe").TileId, "Axe") << "a short row is no row";
        EXPECT_EQ(CardPools::EntryForTileId("Axe").HeroClass, HeroClass::warrior);
        EXPECT_EQ(CardPools::EntryForTileId("Cheater").Rarity, 0)
            << "a negative rarity is no row, rather than a heap of tickets";
        EXPECT_EQ(CardPools::EntryForTileId("Unknown").HeroClass, HeroClass::warrior);
    }
}

TEST_F(CardPoolsTest, ANeutralRowJoinsEveryHerosPoolInTableOrder)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Torch,neutral,0,0\n"
                            "Fireball,mage,0,0\n"
                            "Rope,neutral,0,0\n");
    EXPECT_EQ(PoolIds(HeroClass::mage), (std::vector<std::string>{"Torch", "Fireball", "Rope"}));
    for (const HeroClass heroClass : {HeroClass::warrior, HeroClass::rogue, HeroClass::priest,
                                      HeroClass::necromancer, HeroClass::hunter})
    {
        SCOPED_TRACE(static_cast<int>(heroClass));
        EXPECT_EQ(PoolIds(heroClass), (std::vector<std::string>{"Torch", "Rope"}));
    }
    EXPECT_TRUE(PoolIds(HeroClass::neutral).empty());
}

TEST_F(CardPoolsTest, RarityGivesTicketsAndTheHerosLevelUnlocksRows)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Common,warrior,0,0\n"
                            "Rare,warrior,0,1\n"
                            "Epic,warrior,0,2\n"
                            "Later,warrior,3,0\n"
                            "Twice,warrior,0,1\n"
                            "Twice,neutral,0,0\n");
    EXPECT_EQ(Tickets(HeroClass::warrior),
              (std::map<std::string, int>{{"Common", 3}, {"Rare", 2}, {"Epic", 1}, {"Twice", 4}}))
        << "a row listed twice gets two sets of its first listing's weight";
    EXPECT_EQ(Tickets(HeroClass::warrior, 1),
              (std::map<std::string, int>{{"Rare", 2}, {"Epic", 1}, {"Twice", 2}}));
    EXPECT_EQ(CardPools::EntryForTileId("Twice").HeroClass, HeroClass::warrior);

    const auto reward = HeroUtil::GetRewardForLevel(HeroClass::warrior, 3);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Id, "Later") << "level 3's reward is the first row it unlocks";
    EXPECT_EQ(HeroUtil::GetRewardForLevel(HeroClass::warrior, 4), nullptr);

    Storage::Instance().ActiveSave->AddXpForHero(HeroClass::warrior, 450);
    EXPECT_EQ(Tickets(HeroClass::warrior).count("Later"), 0u) << "level 2 is not enough";
    Storage::Instance().ActiveSave->AddXpForHero(HeroClass::warrior, 500);
    EXPECT_EQ(Tickets(HeroClass::warrior).count("Later"), 1u);
}

TEST_F(CardPoolsTest, ADrawGivesDistinctTilesRepeatablyUnderASeed)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Sword,warrior,0,0\n"
                            "Shield,warrior,0,2\n");
    engine::Random generator(7);
    auto drawn = IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 3, {}, 0, &generator));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Shield", "Sword"}));

    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "A1,warrior,0,0\nB2,warrior,0,1\nC3,warrior,0,2\nD4,warrior,0,0\n"
                            "E5,warrior,0,0\nF6,warrior,0,1\n");
    engine::Random first(42);
    engine::Random second(42);
    const auto once = IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 3, {}, 0, &first));
    EXPECT_EQ(once.size(), 3u);
    EXPECT_EQ(once, IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 3, {}, 0, &second)));

    const auto onlyA = [](Tile* tile) { return tile->Id == "A1"; };
    EXPECT_EQ(IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 3, onlyA, 0, &first)),
              std::vector<std::string>{"A1"});
    EXPECT_TRUE(CardPools::RandomCardsForHero(HeroClass::warrior, 3, onlyA, 1, &first).empty());
}

TEST_F(CardPoolsTest, TodaysChallengeNeverDrawsItsBlacklistedTiles)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "LuckyAce,warrior,0,0\n"
                            "Pickpocket,warrior,0,0\n"
                            "Sword,warrior,0,2\n");
    Meta().CustomModifiers = std::make_unique<Baron>();
    const int today = DailyChallengeUtil::TodaysSeed();
    // The day's challenge is the run on today's seed, whatever started it.
    struct Case
    {
        const char* name;
        int seed;
        bool banned;
    };
    for (const Case& c : {Case{"today's seed", today, true}, Case{"yesterday's", today - 1, false},
                          Case{"tomorrow's", today + 1, false}})
    {
        SCOPED_TRACE(c.name);
        Meta().Seed = c.seed;
        engine::Random generator(3);
        auto drawn = IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 3, {}, 0, &generator));
        std::sort(drawn.begin(), drawn.end());
        const std::vector<std::string> expected =
            c.banned ? std::vector<std::string>{"Sword"}
                     : std::vector<std::string>{"LuckyAce", "Pickpocket", "Sword"};
        EXPECT_EQ(drawn, expected);
    }
}

// A modifier that reshapes what a class can draw.
class ReshapingModifier final : public DailyChallenge
{
public:
    std::vector<CardPoolEntry> ModifyCardPool(std::vector<CardPoolEntry> pool) const override
    {
        std::erase_if(pool, [](const CardPoolEntry& row) { return row.TileId == "Sword"; });
        pool.push_back({"Wand", HeroClass::warrior, 0, 0});
        return pool;
    }
};

TEST_F(CardPoolsTest, TheRunsModifierMayReshapeThePoolAndTheBagAndByDefaultChangesNothing)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Sword,warrior,0,0\n"
                            "Shield,warrior,0,1\n");
    const auto plain = Tickets(HeroClass::warrior);
    Meta().CustomModifiers = std::make_unique<DailyChallenge>();
    EXPECT_EQ(Tickets(HeroClass::warrior), plain);

    Meta().CustomModifiers = std::make_unique<ReshapingModifier>();
    EXPECT_EQ(Tickets(HeroClass::warrior),
              (std::map<std::string, int>{{"Shield", 2}, {"Wand", 3}}));
    EXPECT_EQ(PoolIds(HeroClass::warrior), (std::vector<std::string>{"Sword", "Shield"}))
        << "the loaded pool itself is left as it was";

    Provider* heard = nullptr;
    Meta().CustomModifiers->ModifyGashapon = [&heard](Provider* provider, Gashapon& bag)
    {
        heard = provider;
        bag.RemoveTicketById("Shield");
    };
    engine::Random generator(9);
    EXPECT_EQ(IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 3, {}, 0, &generator)),
              std::vector<std::string>{"Wand"});
    EXPECT_EQ(heard, &GlobalProvider::Provider());
}

TEST_F(CardPoolsTest, TheSecondClassLendsItsPoolAndTheRunsFiltersApply)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Sword,warrior,0,0\n"
                            "Wand,mage,0,0\n");
    auto modifier = std::make_unique<Pauper>();
    modifier->SecondClass = HeroClass::mage;
    Meta().CustomModifiers = std::move(modifier);
    engine::Random generator(5);
    auto drawn = IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 2, {}, 0, &generator));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Sword", "Wand"}));

    // The pauper's rule lets only cheap tiles through.
    for (auto& effect : Pauper().GetMods())
    {
        Meta().AddGlobalEffect(effect);
    }
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            return [id]
            {
                auto item = std::make_shared<Item>();
                item->Cost = id == "Sword" ? 5 : 1;
                return item;
            };
        });
    EXPECT_EQ(IdsOf(CardPools::RandomCardsForHero(HeroClass::warrior, 2, {}, 0, &generator)),
              std::vector<std::string>{"Wand"});
}

// The table the game ships: every row names a tile of the catalogue, and every class can draw.
TEST(ShippedCardPoolsTest, EveryRowNamesACatalogueTileAndEveryHeroHasAPool)
{
    std::ifstream file(std::string(NINECELL_SOURCE_ASSETS) +
                       "/AssetBundles/Android/texts/data/card-pools.csv");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    CardPools::LoadFromText(text.str());
    const auto& ids = TileFactory::TileIds();
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        SCOPED_TRACE(static_cast<int>(heroClass));
        const auto& pool = CardPools::CardEntriesForHero(heroClass);
        EXPECT_FALSE(pool.empty());
        for (const auto& row : pool)
        {
            EXPECT_NE(std::find(ids.begin(), ids.end(), row.TileId), ids.end()) << row.TileId;
            EXPECT_GE(row.Rarity, 0);
            EXPECT_LE(row.Rarity, 2);
        }
    }
    CardPools::LoadFromText({});
}

std::string ShippedTable()
{
    std::ifstream file(std::string(NINECELL_SOURCE_ASSETS) +
                       "/AssetBundles/Android/texts/data/card-pools.csv");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The printed price the table's rarity follows.
int PriceOf(const Tile& tile)
{
    if (const Item* item = tile.AsItem())
    {
        return item->Cost;
    }
    const Ability* ability = tile.AsAbility();
    return ability != nullptr ? ability->Cost : -1;
}

class ShippedPoolRowsTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        const std::string text = ShippedTable();
        ASSERT_FALSE(text.empty());
        CardPools::LoadFromText(text);
    }
    void TearDown() override
    {
        CardPools::LoadFromText({});
        Storage::Instance().ActiveSave = nullptr;
        RunFixture::TearDown();
    }
};

TEST_F(ShippedPoolRowsTest, EveryRowIsAFindableTilePricedByItsRarity)
{
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        for (const CardPoolEntry& row : CardPools::CardEntriesForHero(heroClass))
        {
            SCOPED_TRACE(row.TileId);
            ASSERT_TRUE(TileFactory::KnowsTile(row.TileId));
            const auto tile = TileFactory::TileById(row.TileId, &GlobalProvider::Provider());
            ASSERT_NE(tile, nullptr);
            EXPECT_TRUE(tile->AsItem() != nullptr || tile->AsAbility() != nullptr);
            EXPECT_EQ(tile->AsMinion(), nullptr);
            EXPECT_TRUE(tile->IsAcquireable);
            EXPECT_FALSE(tile->IsCurse);
            EXPECT_FALSE(tile->IsOmittedFromEncyclopedia) << "a wish, mock or companion tile";
            const int price = PriceOf(*tile);
            EXPECT_GE(price, 0);
            EXPECT_LT(price, 50) << "a tile no one can pay for";
            const int expected = price <= 2 ? 0 : price <= 4 ? 1 : 2;
            EXPECT_EQ(row.Rarity, expected) << "price " << price;
            EXPECT_GE(row.UnlockLevel, 0);
        }
    }
}

TEST_F(ShippedPoolRowsTest, EveryClassHasWhatItsDrawingRulesNeedAtTheStart)
{
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        SCOPED_TRACE(static_cast<int>(heroClass));
        std::set<std::string> potions;
        std::set<std::string> cheapAbilities;
        std::set<std::string> abilities;
        std::set<std::string> items;
        bool holdsJumpstart = false;
        for (const CardPoolEntry& row : CardPools::CardEntriesForHero(heroClass))
        {
            holdsJumpstart = holdsJumpstart || row.TileId == "Jumpstart";
            if (row.UnlockLevel != 0)
            {
                continue;
            }
            const auto tile = TileFactory::TileById(row.TileId, &GlobalProvider::Provider());
            ASSERT_NE(tile, nullptr) << row.TileId;
            if (tile->AsItem() != nullptr && tile->AsItem()->ItemType == ItemType::Potion)
            {
                potions.insert(row.TileId);
            }
            (tile->AsAbility() != nullptr ? abilities : items).insert(row.TileId);
            if (tile->AsAbility() != nullptr && tile->AsAbility()->Cost <= 1 &&
                !tile->SkipInventory)
            {
                cheapAbilities.insert(row.TileId);
            }
        }
        EXPECT_GE(potions.size(), 3u) << "a perk draws three potions at the dungeon start";
        EXPECT_GE(abilities.size(), 9u) << "a Reaper's Curse floor deals nine abilities";
        EXPECT_GE(items.size(), 7u) << "a Reaper's Curse floor deals seven items";
        if (holdsJumpstart)
        {
            EXPECT_GE(cheapAbilities.size(), 4u) << "Jumpstart fills up to four slots";
        }
    }
}

TEST_F(ShippedPoolRowsTest, EachLevelFromOneToFiveRewardsEveryClassWithATileOfItsOwn)
{
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        const auto& pool = CardPools::CardEntriesForHero(heroClass);
        for (int level = 1; level <= 5; ++level)
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(heroClass)) + " level " +
                         std::to_string(level));
            const auto first =
                std::find_if(pool.begin(), pool.end(),
                             [level](const auto& row) { return row.UnlockLevel == level; });
            ASSERT_NE(first, pool.end());
            EXPECT_EQ(first->HeroClass, heroClass) << first->TileId << " is not the class's own";
            const auto reward = HeroUtil::GetRewardForLevel(heroClass, level);
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->Id, first->TileId);
            const auto epics = std::count_if(
                pool.begin(), pool.end(),
                [level](const auto& row) { return row.UnlockLevel == level && row.Rarity == 2; });
            EXPECT_LE(epics, 1);
        }
    }
}

} // namespace
} // namespace game
