#include "core/DebounceHelper.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "effects/abilities/modifiers/EndlessModeCore.h"
#include "engine/MonotonicClock.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/Trait.h"
#include "rules/DungeonUtil.h"
#include "rules/LocationUtil.h"
#include "tasks/ShowDungeonCompleteTask.h"
#include "tests/dungeon/DungeonViewFixture.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/hud/HudPresenters.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace game::testing
{
namespace
{

// A dungeon on the drawn board and HUD, with the settings bar and the board's own settings
// button.
class BoardSettingsTest : public DungeonViewFixture
{
protected:
    void SetUp() override
    {
        DungeonViewFixture::SetUp();
        HudPresenters::Install();
        DebounceHelper::Instance().Forget();
        DebounceHelper::Instance().SetClock(clock);
    }
    void TearDown() override
    {
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        DebounceHelper::Instance().Forget();
        DungeonViewFixture::TearDown();
    }
    static BoardView& Board() { return *DungeonViews::Board(); }
    static engine::Button& BoardButton()
    {
        SettingsButton* settings = Board().GetSettingsButton();
        EXPECT_NE(settings, nullptr);
        EXPECT_NE(settings->Button(), nullptr);
        return *settings->Button();
    }
    static bool BarIsUp()
    {
        return SettingsBar::Instance() != nullptr &&
               SettingsBar::Instance()->Object().IsActiveSelf();
    }

    engine::ManualClock clock;
};

TEST_F(BoardSettingsTest, EachPlaceThatTakesTheScreenForTheDungeonHidesTheBar)
{
    StartDungeon();
    const struct
    {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"a dungeon starts", [] { DungeonUtil::BeginTasks(); }},
        {"a dungeon resumes", [] { DungeonUtil::ResumeDungeon(); }},
        {"the journey map opens", [] { LocationUtil::StartShowMap(); }},
        {"the endless mode hands a perk",
         []
         {
             EndlessModeCore endless;
             Trait perk;
             endless.PerkAcquiredAction(&perk);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SettingsBar::Show();
        ASSERT_TRUE(BarIsUp());
        c.act();
        EXPECT_FALSE(BarIsUp());
        Timeline::Instance().ClearQueue();
    }
}

TEST_F(BoardSettingsTest, TheBoxsButtonSettlesTheTilesAndOpensTheSettings)
{
    StartDungeon();
    ASSERT_EQ(SettingsDialog::Open(), nullptr);
    // A tile's view out of its place, as a slide the model has made but the view not yet.
    const std::shared_ptr<Tile> tile = FirstTile(false);
    ASSERT_NE(tile, nullptr);
    engine::SceneObject* view = ViewOf(*tile);
    ASSERT_NE(view, nullptr);
    engine::SceneObject* slot = view->Parent();
    view->SetParent(&Board().Object(), true);

    BoardButton().Invoke();
    EXPECT_EQ(view->Parent(), slot) << "the tiles are settled before the settings open";
    Step();
    ASSERT_NE(SettingsDialog::Open(), nullptr);
    // The bar's button and the board's share one second: a second press opens no second dialog.
    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    Step();
    SettingsBar::Show();
    ASSERT_NE(SettingsBar::Instance()->SettingsButton(), nullptr);
    SettingsBar::Instance()->SettingsButton()->Invoke();
    Step();
    EXPECT_EQ(SettingsDialog::Open(), nullptr);
}

TEST_F(BoardSettingsTest, TheBoxsButtonDoesNothingWhileTheDungeonsEndIsQueued)
{
    StartDungeon();
    const std::shared_ptr<Tile> tile = FirstTile(false);
    ASSERT_NE(tile, nullptr);
    engine::SceneObject* view = ViewOf(*tile);
    ASSERT_NE(view, nullptr);
    view->SetParent(&Board().Object(), true);
    // A task ahead keeps the dungeon's end waiting in the queue.
    auto ahead = std::make_shared<Task>();
    ahead->SetAction([](Task&) {});
    Timeline::Instance().QueueAction(ahead);
    Timeline::Instance().QueueAction(std::make_shared<ShowDungeonCompleteTask>());

    BoardButton().Invoke();
    Step();
    EXPECT_EQ(SettingsDialog::Open(), nullptr);
    EXPECT_EQ(view->Parent(), &Board().Object()) << "nothing is settled either";

    // Once the end is gone the same press opens them: the refused press cost no second.
    Timeline::Instance().ClearQueue();
    BoardButton().Invoke();
    Step();
    EXPECT_NE(SettingsDialog::Open(), nullptr);
}

} // namespace
} // namespace game::testing
