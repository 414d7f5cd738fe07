#include "audio/LoopingSoundManager.h"
#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/bosses/GatheringStorm.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tests/bosses/BossFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game
{
namespace
{

using testing::MakeTile;

class PerfectStormTest : public testing::BossFixture
{
protected:
    std::shared_ptr<Tile> Storm(int cell)
    {
        auto storm = TileFactory::TileById("PerfectStorm", &testing::RunProvider());
        return Place(storm, cell);
    }

    static GatheringStorm& RuleOf(const Tile& storm)
    {
        return dynamic_cast<GatheringStorm&>(*storm.EffectsReadOnly().at(0));
    }
};

struct AcquisitionCase
{
    const char* name;
    std::function<void(Tile&)> mark;
    bool isStormOnBoard;
    bool isCounted;
};

TEST_F(PerfectStormTest, ACountedTakeWhileTheStormIsUpHurtsTheHeroAndShocksTheNeighbours)
{
    const AcquisitionCase cases[] = {
        {"a plain tile", [](Tile&) {}, true, true},
        {"a curse", [](Tile& tile) { tile.IsCurse = true; }, true, false},
        {"a blessing", [](Tile& tile) { tile.IsBlessing = true; }, true, false},
        {"a spawned tile", [](Tile& tile) { tile.IsSpawned = true; }, true, false},
        {"a drafted tile", [](Tile& tile) { tile.IsDrafted = true; }, true, false},
        {"no storm on the board", [](Tile&) {}, false, false},
    };
    for (const AcquisitionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        views.sounds.clear();
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        TheHero().Hp = std::make_unique<Stat>(20);
        auto left = AddMonster("Left", 10, 1, 3);
        auto right = AddMonster("Right", 10, 1, 5);
        Place(MakeTile("FloorA"), 7);
        Place(MakeTile("FloorB"), 8);
        if (c.isStormOnBoard)
        {
            Storm(6);
        }
        auto taken = Place(MakeTile("Loot"), 4);
        c.mark(*taken);
        Effect::NotifyTileSelectedOnBoard(taken.get());
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(taken, true));
        Settle();
        const int cost = c.isCounted ? 2 : 0;
        EXPECT_EQ(TheHero().CurrentHp(), 20 - cost);
        EXPECT_EQ(left->CurrentHp(), 10 - cost);
        EXPECT_EQ(right->CurrentHp(), 10 - cost);
        EXPECT_EQ(views.CountSound(Sounds::COMBAT_SPELL_ELECTRICITY), c.isCounted ? 1 : 0);
        for (int slot = 0; slot < 4; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
    }
}

TEST_F(PerfectStormTest, ReachingTheBottomRowSendsItBackWhileTenTilesRemainAndAwayOtherwise)
{
    struct Case
    {
        const char* name;
        int cardsInDeck;
        bool returnsToDeck;
    };
    // The storm itself is one of the tiles that remain.
    const Case cases[] = {{"ten remain", 9, true}, {"nine remain", 8, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        Dungeon().DungeonDeck.Empty();
        Dungeon().DungeonDeck.AddCard(AddMonster("Straggler", 5, 1, -1));
        for (int i = 1; i < c.cardsInDeck; ++i)
        {
            auto filler = MakeTile("Filler");
            filler->Guid = "filler-" + std::to_string(i);
            Dungeon().DungeonDeck.AddCard(filler);
        }
        auto storm = Storm(5);
        GatheringStorm& rule = RuleOf(*storm);
        rule.ShowRain();
        const engine::EventInstance rain =
            LoopingSoundManager::Instance().Registered(Sounds::AMB_PERFECTSTORM_LOOP);
        ASSERT_TRUE(Audio().IsValid(rain));
        TheBoard().SettleGravity();
        Settle();
        EXPECT_EQ(IsInDeck(storm.get()), c.returnsToDeck);
        EXPECT_LT(TheBoard().IndexOfTile(storm.get()), 0);
        EXPECT_FALSE(rule.IsRaining());
        EXPECT_FALSE(Audio().IsValid(rain)) << "the storm's ambience is stopped and released";
    }
}

} // namespace
} // namespace game
