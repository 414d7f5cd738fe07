#include "core/Timeline.h"
#include "effects/base/Effect.h"
#include "engine/SceneManager.h"
#include "model/BattleState.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/dungeon/DungeonViewFixture.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/dungeon/TileTargetBehavior.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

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
        EXPECT_TRUE(TapOf(*tile)->IsClickEnabled) << tile->Id;
    }
}

TEST_F(BoardTapTest, ATapOnAnItemSelectsItAndTurnsItsTapOff)
{
    const auto item = FirstTile(false);
    ASSERT_NE(item, nullptr);
    TapOf(*item)->Tap();
    Settle();
    EXPECT_EQ(TheBoard().SelectedTile, item.get());
    EXPECT_FALSE(TapOf(*item)->IsClickEnabled);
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
        TapOf(*item)->IsClickEnabled = c.clicksEnabled;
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
    EXPECT_TRUE(TapOf(*second)->IsClickEnabled);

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

TEST_F(BoardTapTest, ARefusingFilterLeavesTheTileTappable)
{
    const auto item = FirstTile(false);
    Timeline::Instance().AllowTaskFilter = [](const Task& task)
    { return dynamic_cast<const SelectTileOnBoardTask*>(&task) == nullptr; };
    TapOf(*item)->Tap();
    Timeline::Instance().AllowTaskFilter = nullptr;
    Settle();
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_TRUE(TapOf(*item)->IsClickEnabled);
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
