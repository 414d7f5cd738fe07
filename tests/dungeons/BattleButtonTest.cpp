#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "engine/MonotonicClock.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/dungeons/PlayerHooks.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/TempDataFolder.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace game::testing
{
namespace
{

// The warrior's journey of seed 1 with the real catalogue, as the headless players see it: their
// views and target picking in place of the screen's, the battle's confirmation button the
// game's own.
class BattleButtonTest : public EngineFixture
{
protected:
    static constexpr int SETTLE_FRAMES = 600;
    static constexpr double FRAME_SECONDS = 0.1;

    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        _dataFolder.emplace();
        players::InstallPlayer(_clock, views, targeting, nullptr, nullptr);
        scripted::ScriptedRun::QueueStandardRun(1, HeroClass::warrior);
        ASSERT_TRUE(players::SettleTimeline(SETTLE_FRAMES, FRAME_SECONDS));
        ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    }

    void TearDown() override
    {
        players::UninstallPlayer();
        InstallHeadlessPresenters();
        ResetProcessState();
        _dataFolder.reset();
        EngineFixture::TearDown();
    }

    // A pause longer than the presses' debounce, as a player's.
    void Pause() { _clock.Advance(std::chrono::seconds(2)); }

    static bool Holds(const Belt& belt, const Tile& tile)
    {
        const auto tiles = belt.SafeNonNullTiles();
        return std::any_of(tiles.begin(), tiles.end(),
                           [&tile](const auto& held) { return held.get() == &tile; });
    }

    players::PlayerViews views;
    std::shared_ptr<players::PlayerTargeting> targeting =
        std::make_shared<players::PlayerTargeting>();

private:
    engine::ManualClock _clock;
    std::optional<TempDataFolder> _dataFolder;
};

// A Slam on its last charge, used in the first battle of the run through the button its
// targeting shows: the press spends it, and with nothing else waiting the exhaustion takes it
// off the belt at once, which deselects it and lets its targeting drop the button in the middle
// of the press. The press must finish on what it still holds: the blow lands and the Slam is
// gone.
TEST_F(BattleButtonTest, ASlamOnItsLastChargeIsSpentByTheGamesOwnButton)
{
    DungeonState& dungeon = *CurrentRun::Dungeon();
    std::shared_ptr<Tile> monster;
    for (const auto& cell : dungeon.Board->Tiles)
    {
        if (cell != nullptr && cell->AsMonster() != nullptr &&
            players::ScreensAllow(players::BoardTap::Select, *cell))
        {
            monster = cell;
            break;
        }
    }
    ASSERT_NE(monster, nullptr) << "the first board shows no monster to fight";
    const int slot = dungeon.Belt->FindFirstEmptySlot();
    ASSERT_GE(slot, 0);
    const std::shared_ptr<Tile> slam = TileFactory::TileById("Slam", &GlobalProvider::Provider());
    ASSERT_NE(slam, nullptr);
    dungeon.Belt->SetTileAt(slot, slam);

    Pause();
    Timeline::Instance().QueueAction(
        std::make_shared<SelectTileOnBoardTask>(monster, dungeon.Board.get()));
    ASSERT_TRUE(players::SettleTimeline(SETTLE_FRAMES, FRAME_SECONDS));
    ASSERT_NE(dungeon.Battle, nullptr) << "the tap on the monster began no battle";
    const int hpBefore = monster->AsMonster()->CurrentHp();

    Pause();
    SelectTileInBeltTask::Execute(slam.get(), dungeon.Belt.get(), true);
    ASSERT_TRUE(dungeon.Belt->IsTileSelected(slam.get()));
    Pause();
    ASSERT_TRUE(views.Press(*slam)) << "the selected Slam shows no button";
    EXPECT_TRUE(players::SettleTimeline(SETTLE_FRAMES, FRAME_SECONDS));

    EXPECT_FALSE(Holds(*dungeon.Belt, *slam)) << "the Slam was used and kept";
    EXPECT_LT(monster->AsMonster()->CurrentHp(), hpBefore) << "the Slam's blow did not land";
    EXPECT_FALSE(views.Press(*slam)) << "a spent Slam still shows its button";
}

} // namespace
} // namespace game::testing
