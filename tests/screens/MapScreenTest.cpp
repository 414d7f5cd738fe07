#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/LocationUtil.h"
#include "tests/support/WindowFixture.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/map/JourneyMapView.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The booted game in its window between the first and the second dungeon of a seeded run: the
// journey map walks the hero on and the confirm key sets out.
class MapScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        StartSeededDungeon();
        // The dungeon was started past the menu, which is still up: it goes as a start does.
        if (MainMenuButtons* menu = MainMenuButtons::Instance())
        {
            menu->Dismiss();
            menu->Object().SetActive(false);
        }
        GameState& meta = *CurrentRun::Meta();
        meta.CurrentJourney->Dungeons[0]->IsCompleted = true;
        meta.CurrentDungeonIndex = 1;
        meta.DungeonsCompleted = 1;
        CurrentRun::Instance().SetDungeonState(nullptr);
        Idle();
    }

    // A key pressed as a player would: a repeat of the same key within a second is dropped.
    void Press(const std::string& key)
    {
        Key(key);
        Frames(70);
    }
};

TEST_F(MapScreenTest, TheTokenWalksToTheNextDungeonAndTheConfirmKeySkipsTheWalkThenSetsOut)
{
    LocationUtil::StartShowMap();
    JourneyMapView* map = JourneyMapView::Current();
    ASSERT_NE(map, nullptr);
    ASSERT_GT(map->Waypoints().size(), 2u);
    const engine::Vec3 start = map->TokenPosition();
    Frames(20);
    const auto unfolded = Shot("1-map");
    ASSERT_NE(unfolded, nullptr);
    EXPECT_EQ(map->TokenPosition(), start) << "the token waits a second before it walks";

    ASSERT_TRUE(PumpUntil([map, start] { return !(map->TokenPosition() == start); }));
    Frames(10);
    const auto walking = Shot("2-walking");
    ASSERT_NE(walking, nullptr);
    EXPECT_FALSE(map->IsWalked());
    // The confirm key during the walk puts the token at the end of its route.
    Press("Return");
    ASSERT_TRUE(map->IsWalked());
    const engine::Vec3 end = map->TokenPosition();
    Frames(10);
    EXPECT_EQ(map->TokenPosition(), end);

    // Every dungeon of the journey has its cap, the cleared one crossed; the card names the
    // next dungeon.
    const GameState& meta = *CurrentRun::Meta();
    const auto& caps = map->Caps();
    ASSERT_EQ(caps.size(), static_cast<std::size_t>(JourneyMapView::PROGRESS_NODES));
    for (std::size_t i = 0; i < caps.size(); ++i)
    {
        EXPECT_EQ(caps[i].Visible, i < meta.CurrentJourney->Dungeons.size()) << i;
        EXPECT_EQ(caps[i].Crossed, i == 0) << i;
    }
    EXPECT_EQ(map->CardWords(), LocationNameWords(meta.CurrentJourney->Dungeons[1]->Name));
    ASSERT_NE(map->OkBar(), nullptr);
    Idle();
    const auto walked = Shot("3-walked");
    ASSERT_NE(walked, nullptr);

    // Then the key sets out: the map goes and the second dungeon is dealt.
    Press("Return");
    ASSERT_TRUE(PumpUntil([] { return JourneyMapView::Current() == nullptr; }));
    ASSERT_TRUE(PumpUntil(
        []
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            return dungeon != nullptr && dungeon->AreInitialTasksCompleted;
        }));
    EXPECT_EQ(CurrentRun::Meta()->CurrentDungeonIndex, 1);
    Idle();
    const auto next = Shot("4-next-board");
    ASSERT_NE(next, nullptr);
}

} // namespace
} // namespace game::testing
