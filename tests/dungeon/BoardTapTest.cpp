#include "core/StackableUi.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/SceneManager.h"
#include "model/BattleState.h"
#include "model/Effect.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/dungeon/DungeonViewFixture.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/dungeon/TileTargetBehavior.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// A screen that only stands on the stack.
class ScreenStandIn final : public StackableUi
{
public:
    void OnDismiss() override { dismissed = true; }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}
    bool dismissed = false;
};

class BoardTapTest : public DungeonViewFixture
{
protected:
    void SetUp() override
    {
        DungeonViewFixture::SetUp();
        StartDungeon();
        Run(1.0, 0.05);
        world.Pause();
    }

    static SelectTileOnBoardBehavior* TapOf(const Tile& tile)
    {
        engine::SceneObject* view = ViewOf(tile);
        return view != nullptr ? view->GetComponent<SelectTileOnBoardBehavior>() : nullptr;
    }

    // An effect that refuses its tile's selection with the reason given.
    static void Refuse(Tile& tile, const std::string& reason)
    {
        auto refusal = std::make_shared<Effect>();
        refusal->IsSelectable = [] { return false; };
        refusal->IsNotSelectableReason = reason;
        tile.AddEffect(refusal);
    }
};

TEST_F(BoardTapTest, EveryLandedTileCanBeTapped)
{
    for (const auto& tile : TheBoard().Tiles)
    {
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(TapOf(*tile), nullptr) << tile->Id;
        EXPECT_TRUE(TapOf(*tile)->IsClickEnabled()) << tile->Id;
        EXPECT_TRUE(TapOf(*tile)->WouldActOnClick()) << tile->Id;
    }
}

TEST_F(BoardTapTest, ATapOnAnItemSelectsItAndTurnsItsTapOff)
{
    const auto item = FirstTile(false);
    ASSERT_NE(item, nullptr);
    TapOf(*item)->Tap();
    Settle();
    EXPECT_EQ(TheBoard().SelectedTile, item.get());
    EXPECT_FALSE(TapOf(*item)->IsClickEnabled());
    EXPECT_FALSE(TapOf(*item)->WouldActOnClick());
}

TEST_F(BoardTapTest, ARefusedTapExplainsItselfOnlyWhenItHasAReason)
{
    const struct
    {
        const char* name;
        std::string reason;
        bool clicksEnabled;
        std::vector<std::string> toasts;
    } cases[] = {
        {"a reason", "Only while alone", true, {"Only while alone"}},
        {"a reason, clicks off", "Only while alone", false, {"Only while alone"}},
        {"no reason", "", true, {}},
    };
    std::vector<std::shared_ptr<Tile>> items;
    for (const auto& tile : TheBoard().Tiles)
    {
        if (tile->AsMonster() == nullptr)
        {
            items.push_back(tile);
        }
    }
    ASSERT_GE(items.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        toasts.clear();
        world.Pause();
        const auto& item = items[i];
        Refuse(*item, c.reason);
        TapOf(*item)->SetHeld(!c.clicksEnabled);
        TapOf(*item)->Tap();
        Settle();
        EXPECT_EQ(toasts, c.toasts) << c.name;
        EXPECT_EQ(TheBoard().SelectedTile, nullptr) << c.name;
    }
}

TEST_F(BoardTapTest, TwoQuickTapsOnTwoTilesSelectOnlyTheFirst)
{
    std::shared_ptr<Tile> first;
    std::shared_ptr<Tile> second;
    for (const auto& tile : TheBoard().Tiles)
    {
        if (tile->AsMonster() == nullptr)
        {
            (first == nullptr ? first : second) = tile;
            if (second != nullptr)
            {
                break;
            }
        }
    }
    ASSERT_NE(second, nullptr);
    TapOf(*first)->Tap();
    Settle();
    TapOf(*second)->Tap();
    Settle();
    EXPECT_EQ(TheBoard().SelectedTile, first.get());
    EXPECT_TRUE(TapOf(*second)->IsClickEnabled());

    world.Pause();
    TapOf(*second)->Tap();
    Settle();
    EXPECT_EQ(TheBoard().SelectedTile, second.get());
}

TEST_F(BoardTapTest, TapsThatAreIgnored)
{
    const auto item = FirstTile(false);
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    } cases[] = {
        {"during the opening tasks", [] { Dungeon().AreInitialTasksCompleted = false; },
         [] { Dungeon().AreInitialTasksCompleted = true; }},
        {"on a target", [&] { ViewOf(*item)->AddComponent<TileTargetBehavior>(); },
         [&]
         {
             auto* marker = ViewOf(*item)->GetComponent<TileTargetBehavior>();
             ViewOf(*item)->Manager().DestroyImmediate(*marker);
         }},
        {"on a finished tile", [&] { item->SetIsFinished(true); },
         [&] { item->SetIsFinished(false); }},
        // Between the killing blow and the battle's end the shade has lifted with the slain
        // monster: a click meant for the fight button lands on the board.
        {"while a battle is still ending",
         [] { Dungeon().Battle = std::make_unique<BattleState>(); },
         [] { Dungeon().Battle = nullptr; }},
    };
    for (const auto& c : cases)
    {
        world.Pause();
        c.arrange();
        TapOf(*item)->Tap();
        Settle();
        EXPECT_EQ(TheBoard().SelectedTile, nullptr) << c.name;
        EXPECT_THAT(toasts, IsEmpty()) << c.name;
        c.undo();
    }
}

// Nothing switches a tile's taps off to be switched on again: each reason to rest is asked at
// tap time, and once it is gone the tile answers by itself.
TEST_F(BoardTapTest, ATileAnswersAgainAsSoonAsWhatStoodInFrontIsGone)
{
    const auto item = FirstTile(false);
    const auto other = FirstTile(true);
    ASSERT_NE(other, nullptr);
    ScreenStandIn screen;
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    } cases[] = {
        {"a screen on main", [&] { UiStackManager::Push(MAIN, &screen); },
         [] { UiStackManager::Pop(MAIN); }},
        {"the board's selected tile", [&] { TheBoard().SelectedTile = item.get(); },
         [] { TheBoard().SelectedTile = nullptr; }},
        {"held while it leaves", [&] { TapOf(*item)->SetHeld(true); },
         [&] { TapOf(*item)->SetHeld(false); }},
    };
    for (const auto& c : cases)
    {
        world.Pause();
        c.arrange();
        EXPECT_FALSE(TapOf(*item)->IsClickEnabled()) << c.name;
        EXPECT_FALSE(TapOf(*item)->WouldActOnClick()) << c.name;
        const Tile* selected = TheBoard().SelectedTile;
        TapOf(*item)->Tap();
        Settle();
        EXPECT_EQ(TheBoard().SelectedTile, selected) << "a tap while " << c.name << " is ignored";
        c.undo();
        EXPECT_TRUE(TapOf(*item)->IsClickEnabled()) << "after " << c.name;
        EXPECT_TRUE(TapOf(*item)->WouldActOnClick()) << "after " << c.name;
    }
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_TRUE(screen.dismissed) << "the stand-in screen was popped";

    // A screen's own controls answer only while it is in front; the board's only while none is.
    engine::SceneObject& control = ViewOf(*other)->Manager().CreateObject("control");
    UiStackManager::ClaimTaps(control, &screen);
    EXPECT_FALSE(UiStackManager::MayTap(control)) << "its screen is not on the stack";
    UiStackManager::Push(MAIN, &screen);
    EXPECT_TRUE(UiStackManager::MayTap(control));
    EXPECT_FALSE(UiStackManager::MayTap(*ViewOf(*other)));
    ScreenStandIn cover;
    UiStackManager::Push(MAIN, &cover);
    EXPECT_FALSE(UiStackManager::MayTap(control)) << "covered by another screen";
    UiStackManager::Pop(MAIN);
    UiStackManager::Pop(MAIN);
    EXPECT_TRUE(UiStackManager::MayTap(*ViewOf(*other)));
    UiStackManager::ClaimTaps(control, nullptr);
    EXPECT_TRUE(UiStackManager::MayTap(control)) << "given back to the board";
}

TEST_F(BoardTapTest, ARefusingFilterLeavesTheTileTappable)
{
    const auto item = FirstTile(false);
    Timeline::Instance().AllowTaskFilter = [](const Task& task)
    { return dynamic_cast<const SelectTileOnBoardTask*>(&task) == nullptr; };
    TapOf(*item)->Tap();
    Timeline::Instance().AllowTaskFilter = nullptr;
    Settle();
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_TRUE(TapOf(*item)->IsClickEnabled());
}

TEST_F(BoardTapTest, ReleasingThePointerOnATargetRaisesItsEventWithItsView)
{
    const auto item = FirstTile(false);
    auto& marker = ViewOf(*item)->AddComponent<TileTargetBehavior>();
    std::vector<View*> picked;
    marker.Targeted.Subscribe([&picked](View* view) { picked.push_back(view); });
    marker.OnPointerUp({});
    EXPECT_THAT(picked, ElementsAre(item->GetView()));
}

} // namespace
} // namespace game::testing
