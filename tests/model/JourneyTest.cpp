#include "model/Journey.h"

#include "content/TileFactory.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game
{
namespace
{

using testing::MakeTile;

TEST(JourneyTest, DungeonsAreFoundByExactIdFirstMatchWinning)
{
    Journey journey;
    for (const char* id : {"GoblinDen", "Crypt", "GoblinDen"})
    {
        auto dungeon = std::make_unique<SubDungeon>();
        dungeon->Id = id;
        journey.Dungeons.push_back(std::move(dungeon));
    }
    EXPECT_EQ(journey.DungeonById("GoblinDen"), journey.Dungeons[0].get());
    EXPECT_EQ(journey.DungeonById("goblinden"), nullptr);
    EXPECT_EQ(journey.DungeonById("Swamp"), nullptr);
}

class SubDungeonTest : public testing::RunFixture
{
};

TEST_F(SubDungeonTest, MonstersAreBuiltAfreshAndTheFirstBossIsTheBoss)
{
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            if (id == "Goblin" || id == "King")
            {
                return [id]
                {
                    auto monster = std::make_shared<Monster>();
                    monster->IsBoss = id == "King";
                    return std::static_pointer_cast<Tile>(monster);
                };
            }
            return {};
        });
    SubDungeon dungeon;
    EXPECT_EQ(dungeon.IconPath, SubDungeon::MAP_ICON_DUNGEON);
    dungeon.AddMonster("Goblin", 0);
    dungeon.AddMonster("Goblin", -2);
    EXPECT_EQ(dungeon.Deck.TotalCount(), 0);
    dungeon.AddMonster("Goblin", 2);
    dungeon.Deck.AddCard(MakeTile<Item>("Sword"));
    EXPECT_FALSE(dungeon.HasBoss());
    EXPECT_EQ(dungeon.Boss(), nullptr);
    dungeon.AddMonster("King", 2);
    ASSERT_EQ(dungeon.Deck.TotalCount(), 5);
    const auto cards = dungeon.Deck.Cards();
    EXPECT_NE(cards[0], cards[1]) << "each monster is a fresh build";
    EXPECT_NE(cards[0]->Guid, cards[1]->Guid);
    EXPECT_EQ(dungeon.Boss(), cards[3]->AsMonster());
}

} // namespace
} // namespace game
