#include "content/TileFactory.h"
#include "core/Stat.h"
#include "model/Ability.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The real catalogue's tiles played as a run plays them.
class CatalogueAbilityTest : public AbilityFixture
{
protected:
    int DeckCount(const std::string& id)
    {
        const auto cards = Dungeon().DungeonDeck.Cards();
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [&id](const auto& card) { return card->Id == id; }));
    }
    int BoardCount(const std::string& id)
    {
        const auto& cells = TheBoard().Tiles;
        return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                              [&id](const auto& tile)
                                              { return tile != nullptr && tile->Id == id; }));
    }
};

// Out of a battle only a boss is on the board; in a battle the boss is fought while a plain
// monster waits elsewhere. Either way nothing can be picked, and the ability says so at once
// instead of waiting for a tap that cannot come.
TEST_F(CatalogueAbilityTest, PuppetMasterAndSoulLinkRefuseWhenNoNonBossMonsterCanBePicked)
{
    struct Case
    {
        const char* id;
        bool inBattle;
    };
    for (const Case& c : {Case{"PuppetMaster", false}, Case{"PuppetMaster", true},
                          Case{"SoulLink", false}, Case{"SoulLink", true}})
    {
        SCOPED_TRACE(std::string(c.id) + (c.inBattle ? " in battle" : " on the board"));
        ClearBelt();
        for (int cell = 0; cell < 9; ++cell)
        {
            TheBoard().Tiles[cell] = nullptr;
        }
        auto boss = MonsterAt("Boss", 4);
        if (c.inBattle)
        {
            MonsterAt("Rat", 0);
            Fight(*boss);
        }
        toasts.clear();
        support->offered.clear();
        auto ability = CarryNew(c.id, 0);
        Select(*ability);
        Settle();
        EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS_ABILITY));
        EXPECT_FALSE(TheBelt().IsTileSelected(ability.get()));
        EXPECT_THAT(support->offered, IsEmpty());
        EXPECT_EQ(Hp(*boss), 20);
        Dungeon().Battle = nullptr;
    }
}

TEST_F(CatalogueAbilityTest, PuppetMasterOffersOnlyTheNonBossMonsters)
{
    MonsterAt("Boss", 4);
    MonsterAt("Rat", 6);
    Select(*CarryNew("PuppetMaster", 0));
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_THAT(support->offered, ElementsAre("Rat"));
}

// Taking the ace conjures a copy of every replaceable ability in the belt into the deck; the
// ace itself never stays.
TEST_F(CatalogueAbilityTest, TheLuckyAceCopiesTheBeltsAbilitiesIntoTheDeck)
{
    for (int cell = 0; cell < 9; ++cell)
    {
        if (cell != 4)
        {
            PlaceNew("Potion", cell);
        }
    }
    // A monster left keeps the dungeon open for takes.
    MonsterAt("Rat", 8);
    CarryNew("Spark", 0);
    CarryNew("Stab", 1);
    CarryNew("Sword", 2);
    DeckOf({});
    Dungeon().Gold = 2;
    auto ace = PlaceNew("LuckyAce", 4);
    Take(*ace);
    Settle();
    // One of the copies may already have been dealt into the freed column.
    EXPECT_EQ(DeckCount("Spark") + BoardCount("Spark"), 1);
    EXPECT_EQ(DeckCount("Stab") + BoardCount("Stab"), 1);
    EXPECT_EQ(DeckCount("Sword") + BoardCount("Sword"), 0);
    EXPECT_EQ(DeckCount("LuckyAce") + BoardCount("LuckyAce"), 0);
    EXPECT_FALSE(Holds(*ace));
    EXPECT_EQ(TheBelt().SafeNonNullTiles().size(), 3u);
    EXPECT_EQ(Dungeon().Gold, 0);
}

TEST_F(CatalogueAbilityTest, TheJeweledSlippersSendTheBoardToTheDeckAndDealItAnew)
{
    auto rat = MonsterAt("Rat", 6);
    PlaceNew("Sword", 7);
    DeckOf(
        {"Potion", "Potion", "Potion", "Potion", "Potion", "Potion", "Potion", "Potion", "Potion"});
    auto slippers = CarryNew("JeweledSlippers", 0);
    Use(*slippers);
    EXPECT_EQ(DeckIds(), "Rat Sword");
    EXPECT_EQ(BoardIds(), "Potion Potion Potion Potion Potion Potion Potion Potion Potion");
    ASSERT_NE(slippers->AsItem(), nullptr);
    EXPECT_EQ(slippers->AsItem()->Durability->Current(), 2);
}

// Every card that a built tile's text names is itself in the catalogue.
TEST_F(CatalogueAbilityTest, EveryCardNamedByABuiltTileIsInTheCatalogue)
{
    const std::vector<std::string> ids = TileFactory::TileIds();
    const std::set<std::string> known(ids.begin(), ids.end());
    const std::regex named(R"(#card\(([A-Za-z]+)\))");
    std::set<std::string> seen;
    for (const auto& id : ids)
    {
        const auto tile = Make(id);
        ASSERT_NE(tile, nullptr) << id;
        const std::string text = tile->GetDescription();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named);
             it != std::sregex_iterator(); ++it)
        {
            const std::string card = (*it)[1];
            seen.insert(card);
            EXPECT_TRUE(known.count(card) == 1) << id << " names " << card;
        }
    }
    // The scan did see the cards that weapons, tombstones and abilities hand out.
    for (const char* card :
         {"Icebolt", "Stab", "HiddenBlades", "MinionSkeleton", "MinionAncientSkeleton"})
    {
        EXPECT_TRUE(seen.count(card) == 1) << card;
    }
}

// Ids that content hands out without naming them in a text.
TEST_F(CatalogueAbilityTest, TheIdsHandedOutByItemsModifiersAndTombstonesAreBuilt)
{
    for (const char* id : {"Bribe", "HiddenBlades", "SleightOfHand", "Teleport", "Stupidity",
                           "ToxicBlood", "MinionSkeleton", "MinionAncientSkeleton"})
    {
        SCOPED_TRACE(id);
        const auto tile = Make(id);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Id, id);
        EXPECT_TRUE(tile->AsAbility() != nullptr || tile->AsMinion() != nullptr);
    }
}

} // namespace
} // namespace game::testing
