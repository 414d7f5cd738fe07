#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/DungeonHud.h"
#include "presenters/TileToolTip.h"
#include "tests/support/WindowFixture.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TopBarView.h"
#include "ui/hud/VelkinsNotes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

// The booted game in its real window over a dealt dungeon, its top bar shown as the end of a
// battle shows it.
class TopBarScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon();
        }
    }
};

TEST_F(TopBarScreenTest, TheBarHangsOverTheDungeonClearOfTheBoardAndSwapsInTheGold)
{
    // The dungeon's start showed the bar; the battle takes it away and its end brings it back.
    ASSERT_NE(TopBarView::Current(), nullptr);
    EXPECT_TRUE(TopBarView::Current()->IsShown()) << "the dungeon's start shows the bar";
    DungeonHud::Get().DismissTopBar();
    Frames(40);
    const auto bare = Shot("1-bare");
    ASSERT_NE(bare, nullptr);
    DungeonHud::Get().ShowTopBar();
    TopBarView* bar = TopBarView::Current();
    ASSERT_NE(bar, nullptr);
    Frames(40);
    const auto shown = Shot("2-top-bar");
    ASSERT_NE(shown, nullptr);
    const int height = shown->Height();

    // Every part of the bar reads clear of the window's edge and of the board, and is drawn.
    const auto [leftX, topY] = Where(*ViewLocator::Instance()->BoxCell(0));
    const auto [rightX, bottomY] = Where(*ViewLocator::Instance()->BoxCell(8));
    const int halfCell = (rightX - leftX) / 4;
    const WindowBox board{leftX - halfCell, topY - halfCell, rightX + halfCell, bottomY + halfCell};
    const int edge = height * 3 / 100;
    const engine::SceneObject* parts[] = {&bar->Bubble->Object(), bar->XpIcon.Get(),
                                          &bar->XpText->Object(), &bar->DeckRemaining->Object()};
    for (const engine::SceneObject* part : parts)
    {
        const WindowBox box = BoxOf(*part);
        EXPECT_GE(box.top, edge) << part->Name();
        EXPECT_GE(box.left, shown->Width() * 3 / 100) << part->Name();
        EXPECT_LE(box.right, shown->Width() * 97 / 100) << part->Name();
        EXPECT_TRUE(box.right < board.left || box.left > board.right)
            << part->Name() << " over the board";
        EXPECT_GT(Difference(*bare, *shown, box), 8) << part->Name() << " is drawn";
    }
    EXPECT_LT(Difference(*bare, *shown, board), 10) << "the board is untouched";
    // In the dungeon the corner's settings bar is away; the settings button on the box stands
    // clear of the board's cells and of every part of the bar, so that all read and the button
    // takes its clicks.
    EXPECT_TRUE(SettingsBar::Instance() == nullptr ||
                !SettingsBar::Instance()->Object().IsActiveInHierarchy())
        << "the corner's bar is hidden in the dungeon";
    SettingsButton* boxButton = DungeonViews::Board()->GetSettingsButton();
    ASSERT_NE(boxButton, nullptr);
    ASSERT_NE(boxButton->Button(), nullptr);
    const WindowBox settings = BoxOf(boxButton->Button()->Object());
    EXPECT_GT(settings.right - settings.left, shown->Width() / 60) << "the button is shown";
    const auto apart = [](const WindowBox& a, const WindowBox& b)
    { return a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom; };
    for (const engine::SceneObject* part :
         {&bar->Bubble->Object(), bar->XpIcon.Get(), &bar->XpText->Object(),
          &bar->DeckRemaining->Object(), bar->CoinView.Get()})
    {
        EXPECT_TRUE(apart(BoxOf(*part), settings))
            << part->Name() << " lies over the settings button";
    }
    for (int cell = 0; cell < 9; ++cell)
    {
        const auto [x, y] = Where(*ViewLocator::Instance()->BoxCell(cell));
        EXPECT_TRUE(apart({x - halfCell, y - halfCell, x + halfCell, y + halfCell}, settings))
            << "the settings button lies over cell " << cell;
    }
    EXPECT_EQ(bar->XpText->Text(), std::to_string(CurrentRun::Dungeon()->Gold));

    // A click on an item on the board swaps the deck counter for the gold beside its price.
    std::shared_ptr<Tile> item;
    for (const auto& tile : CurrentRun::Dungeon()->Board->Tiles)
    {
        if (tile != nullptr && tile->AsMonster() == nullptr && tile->GetView() != nullptr)
        {
            item = tile;
            break;
        }
    }
    ASSERT_NE(item, nullptr) << "the seeded board holds an item";
    Click(item->GetView()->Object());
    ASSERT_TRUE(PumpUntil([&] { return CurrentRun::Dungeon()->Board->SelectedTile == item.get(); }))
        << "the click selects the item";
    Frames(40);
    EXPECT_TRUE(bar->CoinView->IsActiveSelf());
    EXPECT_LT(bar->DeckRemaining->Object().GetTransform().LocalScale().x, 0.01f);
    const auto selected = Shot("3-selected");
    ASSERT_NE(selected, nullptr);
}

TEST_F(TopBarScreenTest, TheTooltipAndAMonstersNotesReadOverTheDungeonAndEscapeClosesTheNotes)
{
    DungeonHud::Get().ShowTopBar();
    TopBarView* bar = TopBarView::Current();
    ASSERT_NE(bar, nullptr);
    Frames(40);
    std::shared_ptr<Tile> monster;
    std::shared_ptr<Tile> item;
    for (const auto& tile : CurrentRun::Dungeon()->Board->Tiles)
    {
        if (tile != nullptr)
        {
            (tile->AsMonster() != nullptr ? monster : item) = tile;
        }
    }
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(item, nullptr);

    TileToolTip* tooltip = TileToolTip::Instance();
    ASSERT_NE(tooltip, nullptr);
    tooltip->Show(*item, 10.0);
    Frames(10);
    const auto tip = Shot("4-tooltip");
    ASSERT_NE(tip, nullptr);
    tooltip->Dismiss(false);
    Frames(20);

    VelkinsNotes* notes = VelkinsNotes::Create(monster);
    ASSERT_NE(notes, nullptr);
    notes->Show();
    Frames(40);
    EXPECT_FALSE(bar->IsShown()) << "the notes take the top of the screen";
    EXPECT_TRUE(MonsterAttackPatternView::IsVisible())
        << "a monster's pattern slides in beside them";
    const auto open = Shot("5-notes");
    ASSERT_NE(open, nullptr);
    Key("Escape");
    Frames(40);
    EXPECT_FALSE(notes->IsOpen()) << "Escape closes the notes";
    EXPECT_FALSE(MonsterAttackPatternView::IsVisible());
    EXPECT_TRUE(bar->IsShown()) << "and the top bar comes back";
    const auto closed = Shot("6-closed");
    ASSERT_NE(closed, nullptr);
}

} // namespace
} // namespace game::testing
