#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Tile.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/encyclopedia/Encyclopedia.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/TileView.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The book opened from the menu by mouse: its tabs, its pages and the notes of a seen tile.
class EncyclopediaScreenTest : public WindowFixture
{
protected:
    static bool MenuShown()
    {
        const MainMenuButtons* menu = MainMenuButtons::Instance();
        return menu != nullptr && menu->Object().IsActiveInHierarchy();
    }
    static bool BookOnTop()
    {
        Encyclopedia* book = Encyclopedia::Current();
        return book != nullptr && UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == book;
    }
    // How many pixels of the box are wood brown, the book's cover.
    static int WoodPixels(const Screenshot& shot, WindowBox box)
    {
        return Count(shot, box,
                     [](Rgb pixel)
                     { return pixel.r > pixel.g + 25 && pixel.g > pixel.b + 15 && pixel.r > 90; });
    }
};

TEST_F(EncyclopediaScreenTest, TheMenuOpensTheBookWhoseTabsPagesAndSeenTilesAnswerClicks)
{
    // The buttons slide in; the book's is clicked where it comes to rest.
    ASSERT_TRUE(PumpUntil([] { return MenuShown() && MainMenuButtons::Instance()->IsSettled(); }));
    engine::Button* entry =
        MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::Encyclopedia);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Object().IsActiveInHierarchy()) << "the menu offers the book";
    const auto menu = Shot("1-menu");
    ASSERT_NE(menu, nullptr);

    Click(entry->Object());
    ASSERT_TRUE(PumpUntil([] { return BookOnTop(); }));
    Encyclopedia* book = Encyclopedia::Current();
    // The fall and the title's return. The menu's column, on a canvas drawn over the book's
    // layer, is gone before the book comes down into view.
    int framesUnderTheMenu = 0;
    ASSERT_TRUE(PumpUntil(
        [book, &framesUnderTheMenu]
        {
            const bool isFalling =
                book->Object().GetTransform().LocalPosition().y < Encyclopedia::FALL_HEIGHT * 0.5f;
            framesUnderTheMenu += isFalling && MenuShown() ? 1 : 0;
            return book->Subtitle()->Object().IsActiveSelf();
        }));
    EXPECT_EQ(framesUnderTheMenu, 0) << "the menu was drawn over the falling book";
    Frames(20);
    const auto enemies = Shot("2-enemies");
    ASSERT_NE(enemies, nullptr);
    const WindowBox whole{0, 0, enemies->Width(), enemies->Height()};
    EXPECT_GT(WoodPixels(*enemies, whole), enemies->Width() * enemies->Height() / 50)
        << "the book's cover is on screen";
    EXPECT_EQ(book->PageViews().size(), 9u) << "a full first page of enemies";
    {
        // The cards are large enough for their names to read at 1280 x 720: a card's height
        // covers a good share of the window, and the names are over 9 pixels tall.
        const engine::Transform& card = book->PageViews()[0]->Object().GetTransform();
        const WindowPoint bottom =
            Where(card.TransformPoint({0.0f, -TileTemplates::HEIGHT / 2, 0}));
        const WindowPoint top = Where(card.TransformPoint({0.0f, TileTemplates::HEIGHT / 2, 0}));
        const float pixelsPerUnit = static_cast<float>(bottom.y - top.y) / TileTemplates::HEIGHT *
                                    720.0f / static_cast<float>(enemies->Height());
        EXPECT_GT(pixelsPerUnit * TileView::NAME_SIZE, 9.0f) << "card names in tiny type";
    }
    EXPECT_GT(Difference(*menu, *enemies, whole), 20);
    {
        // Round the book the backdrop is plain: neither the narrator nor his board show
        // through beside it or above it.
        const WindowBox cover = BoxOf(*book->Object().FindChild("Cover"));
        const Rgb plain = enemies->At(4, enemies->Height() / 2);
        const auto stray = [&](WindowBox box)
        {
            return Count(*enemies, box,
                         [plain](Rgb pixel)
                         {
                             return std::abs(pixel.r - plain.r) + std::abs(pixel.g - plain.g) +
                                        std::abs(pixel.b - plain.b) >
                                    12;
                         });
        };
        EXPECT_EQ(stray({0, cover.top, cover.left - 2, cover.bottom}), 0) << "left of the book";
        EXPECT_EQ(stray({cover.left, 0, cover.right, cover.top - 2}), 0) << "above the book";
    }

    // The items tab, then its second page, on which one tile has been seen.
    Click(book->TabButton(Encyclopedia::Tab::Items)->Object());
    ASSERT_TRUE(PumpUntil([book] { return book->SelectedTab() == Encyclopedia::Tab::Items; }));
    ASSERT_GT(book->CurrentTiles().size(), 9u);
    const std::string seenId = book->CurrentTiles()[9]->Id;
    Storage::Instance().ActiveSave->EncyclopediaSeenCards[seenId] = true;
    Frames(20);
    const auto items = Shot("3-items");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(book->NextButton()->Object().IsActiveInHierarchy());
    Click(book->NextButton()->Object());
    ASSERT_TRUE(PumpUntil([book] { return book->Page() == 1; }));
    Frames(20);
    const auto second = Shot("4-items-second-page");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(book->PreviousButton()->Object().IsActiveInHierarchy());
    ASSERT_FALSE(book->PageViews().empty());
    TileView* seen = book->PageViews()[0];
    ASSERT_NE(seen->GetTile(), nullptr);
    EXPECT_EQ(seen->GetTile()->Id, seenId);
    const WindowPoint tile = Where(seen->Object());
    EXPECT_GT(Difference(*items, *second, {tile.x - 100, tile.y - 100, tile.x + 100, tile.y + 100}),
              5)
        << "another page of tiles";

    // An unseen tile of the page tells nothing; the seen one opens its notes.
    if (book->PageViews().size() > 1)
    {
        Click(book->PageViews()[1]->Object());
        Frames(20);
        EXPECT_TRUE(BookOnTop());
    }
    Click(seen->Object());
    ASSERT_TRUE(PumpUntil(
        []
        {
            auto* notes =
                dynamic_cast<VelkinsNotes*>(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
            return notes != nullptr && notes->IsOpen();
        }));
    Frames(30);
    const auto notes = Shot("5-notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_LT(WoodPixels(*notes, whole), WoodPixels(*second, whole))
        << "the book steps aside for the notes";
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return BookOnTop(); }));
    Frames(20);
    const auto back = Shot("6-back-to-book");
    ASSERT_NE(back, nullptr);

    ASSERT_NE(book->BottomBar(), nullptr);
    Click(book->BottomBar()->CancelButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return Encyclopedia::Current() == nullptr && MenuShown(); }));
    Frames(30);
    Shot("7-menu-again");
}

} // namespace
} // namespace game::testing
