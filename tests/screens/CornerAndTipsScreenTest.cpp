#include "core/GlobalProvider.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/ClearBeltTask.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFixture.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "ui/common/KeywordHelper.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/TileToolTipView.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The booted game in its real window over a warrior's first dungeon: what sits in its corners
// and at its right edge, in every language.
class CornerAndTipsScreenTest : public WindowFixture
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
    void TearDown() override
    {
        if (!IsSkipped())
        {
            UseLanguage(Languages::English().Id);
        }
        WindowFixture::TearDown();
    }

    // The language's texts and fonts, their keywords expanded into links, as the game's start
    // sets them up.
    bool UseLanguage(const std::string& id)
    {
        if (!UseLanguageTextsAndFonts(TheEngine(), id))
        {
            return false;
        }
        StringResource::Colorizer::ColorizeStrings(true);
        return true;
    }

    // Whether the box lies whole on the window inside the outer 3% that nothing readable uses.
    ::testing::AssertionResult InsideTheMargins(const WindowBox& box, const char* what)
    {
        const WindowPoint size = WindowSize();
        const int marginX = size.x * 3 / 100 - 1;
        const int marginY = size.y * 3 / 100 - 1;
        if (box.left >= marginX && box.top >= marginY && box.right <= size.x - marginX &&
            box.bottom <= size.y - marginY)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << what << " reaches past the margins: " << box.left << "," << box.top << " to "
               << box.right << "," << box.bottom << " in " << size.x << " x " << size.y;
    }
    static bool Overlap(const WindowBox& a, const WindowBox& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    // A new slash alone in the belt, its words read in the language in use, and the pointer
    // moved off and onto it: its tooltip and then the keyword panel open. Checks that the two
    // lie apart on the screen, inside the margins, each text inside its box.
    void HoverASlashAndCheckTheTips(const std::string& where)
    {
        SCOPED_TRACE(where);
        ClearBeltTask::Execute(&TheBelt());
        auto slash = Catalogue::Get().TileById("Slash", &GlobalProvider::Provider());
        ASSERT_NE(slash, nullptr);
        DungeonViews::CreateTileView(*slash);
        AddTileToBeltTask::Execute(slash, true, false, nullptr);
        Idle();
        ASSERT_NE(ViewOf(*slash), nullptr);
        const WindowPoint size = WindowSize();
        PointAt(WindowPoint{size.x / 2, size.y / 8});
        Frames(5);
        PointAt(*ViewOf(*slash));
        const auto bothUp = []
        {
            const KeywordHelper* panel = KeywordHelper::Existing();
            const TileToolTipView* tip = TileToolTipView::Instance();
            return panel != nullptr && panel->IsShown() && tip != nullptr &&
                   tip->Object().IsActiveInHierarchy() && panel->Creator() == &tip->Object();
        };
        const auto state = [&slash]
        {
            const KeywordHelper* panel = KeywordHelper::Existing();
            const TileToolTipView* tip = TileToolTipView::Instance();
            return std::string("panel ") +
                   (panel == nullptr   ? "none"
                    : panel->IsShown() ? "shown"
                                       : "hidden") +
                   ", tooltip " +
                   (tip == nullptr                        ? "none"
                    : tip->Object().IsActiveInHierarchy() ? "up"
                                                          : "away") +
                   ", creator " +
                   (panel != nullptr && tip != nullptr && panel->Creator() == &tip->Object()
                        ? "tooltip"
                        : "other") +
                   ", belt " + std::to_string(TheBelt().SafeNonNullTiles().size()) + ", slash at " +
                   std::to_string(TheBelt().IndexOfTile(slash.get())) + ", links " +
                   (tip != nullptr ? std::to_string(tip->Description->Links().size()) + " in " +
                                         tip->Description->Text()
                                   : "");
        };
        ASSERT_TRUE(PumpUntil(bothUp))
            << "hovering the slash opens its tooltip and keyword panel: " << state();
        // The panel's slide in, and a frame for any move it makes to keep clear.
        Frames(30);
        ASSERT_TRUE(bothUp());
        const auto shot = Shot("tips-" + where);
        const engine::SceneObject& panel = KeywordHelper::Existing()->Object();
        const engine::SceneObject& tip = TileToolTipView::Instance()->Object();
        const WindowBox panelBox = BoxOf(panel);
        const WindowBox tipBox = BoxOf(tip);
        EXPECT_TRUE(InsideTheMargins(panelBox, "the keyword panel"));
        EXPECT_TRUE(InsideTheMargins(tipBox, "the tile's tooltip"));
        EXPECT_FALSE(Overlap(panelBox, tipBox))
            << "the keyword panel covers the tooltip it explains";
        EXPECT_EQ(OverflowingSetLabels(const_cast<engine::SceneObject&>(panel)),
                  std::vector<std::string>{});
        EXPECT_EQ(OverflowingSetLabels(const_cast<engine::SceneObject&>(tip)),
                  std::vector<std::string>{});
    }
};

TEST_F(CornerAndTipsScreenTest, TheCornerClearsTheNarratorAndTheTipsStayApartInEveryLanguage)
{
    GameInfoWidget* corner = GameInfoWidget::Instance();
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(PumpUntil([corner] { return corner->Object().IsActiveInHierarchy(); }))
        << "the dungeon shows its name and score";
    Idle();
    // The name as long as the longest the game gives a dungeon, in every language: it sets
    // itself smaller inside its box rather than run on towards the narrator or the belt.
    const std::vector<engine::TextGraphic*> lines{corner->DungeonName.Get(), corner->score.Get(),
                                                  corner->PrestigeLevel.Get()};
    const std::string longName = "The Haunted Spire of the Forgotten Kings 3F";

    // The corner's boxes with the widget away: only the room's plain ground is there, no part of
    // the narrator (his coat ends just above them) and no card of the belt.
    ASSERT_NE(Shot("corner"), nullptr);
    corner->Object().SetActive(false);
    const auto bare = Shot("corner-bare");
    corner->Object().SetActive(true);
    ASSERT_NE(bare, nullptr);
    for (engine::TextGraphic* line : lines)
    {
        ASSERT_NE(line, nullptr);
        if (!line->Object().IsActiveSelf())
        {
            continue;
        }
        SCOPED_TRACE(line->Object().Name());
        WindowBox box = BoxOf(line->Object());
        EXPECT_TRUE(InsideTheMargins(box, "a line of the corner"));
        // A few pixels round the box: touching is what the player sees as well.
        box = {box.left - 4, box.top - 4, box.right + 4, box.bottom + 4};
        const WindowPoint ground{box.left + 2, box.bottom - 2};
        const int groundBrightness = Brightness(*bare, ground, 1);
        const int area = (box.right - box.left) * (box.bottom - box.top);
        const int busy = Count(*bare, box,
                               [groundBrightness](Rgb pixel)
                               {
                                   const int brightness = pixel.r + pixel.g + pixel.b;
                                   return std::abs(brightness - groundBrightness) > 45;
                               });
        EXPECT_LT(busy, std::max(1, area / 100)) << "something is drawn under the corner's words";
    }

    HoverASlashAndCheckTheTips("dungeon-EN");
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguage(language->Id));
        GameInfoWidget::Sync();
        corner->DungeonName->SetText(longName);
        Frames(3);
        std::vector<engine::TextGraphic*> shown;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(shown),
                     [](engine::TextGraphic* line) { return line != nullptr; });
        EXPECT_EQ(OverflowingLabels(shown), std::vector<std::string>{});
        HoverASlashAndCheckTheTips("dungeon-" + language->Id);
    }

    // In battle the tooltip hangs lower; the panel still finds room beside it.
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    for (const char* id : {"EN", "ru-RU"})
    {
        ASSERT_TRUE(UseLanguage(id));
        HoverASlashAndCheckTheTips(std::string("battle-") + id);
    }
}

} // namespace
} // namespace game::testing
