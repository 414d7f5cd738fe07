#include "core/GlobalProvider.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFixture.h"
#include "text/StringResource.h"
#include "text/strings/Settings.h"
#include "text/strings/Tutorial.h"
#include "ui/chrome/AcceptButton.h"
#include "ui/debug/DebugDialog.h"
#include "ui/debug/DebugListener.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/online/ScoreCalculationDialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

constexpr const char* MAIN = UiStackManager::MAIN_UI_CHANNEL;

engine::SceneObject* CanvasChildWith(bool (*has)(engine::SceneObject&))
{
    ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* canvas = directory != nullptr ? directory->UiSpaceCanvasObject() : nullptr;
    if (canvas == nullptr)
    {
        return nullptr;
    }
    for (engine::SceneObject* child : canvas->Children())
    {
        if (child->IsActiveInHierarchy() && has(*child))
        {
            return child;
        }
    }
    return nullptr;
}

DebugDialog* Panel()
{
    engine::SceneObject* panel = CanvasChildWith(
        [](engine::SceneObject& o) { return o.GetComponent<DebugDialog>() != nullptr; });
    return panel != nullptr ? panel->GetComponent<DebugDialog>() : nullptr;
}

engine::SceneObject* Spot()
{
    return CanvasChildWith([](engine::SceneObject& o)
                           { return o.GetComponent<DebugListener>() != nullptr; });
}

// How many score breakdowns are open above the screens that were there before.
int BreakdownsOpen(int before)
{
    const int above = UiStackManager::GetDepth(MAIN) - before;
    return above > 0 && dynamic_cast<ScoreCalculationDialog*>(UiStackManager::Peek(MAIN)) != nullptr
               ? above
               : 0;
}

// The small widgets of the game in its real window, each played with the real pointer: the
// box's settings button that says what it opens, the info box, the score that opens its
// breakdown once however hammered, and the button that must be held.
class WidgetsScreenTest : public WindowFixture
{
protected:
    ::testing::AssertionResult InsideTheWindow(const WindowBox& box, const char* what)
    {
        const WindowPoint size = WindowSize();
        if (box.left >= 0 && box.top >= 0 && box.right <= size.x && box.bottom <= size.y)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << what << " leaves the window: " << box.left << ","
                                             << box.top << " to " << box.right << "," << box.bottom;
    }
};

TEST_F(WidgetsScreenTest, TheBoxsSettingsButtonSaysWhatItOpensAndTheInfoBoxReadsInEveryLanguage)
{
    for (const char* language : {"EN", "pl-PL"})
    {
        SCOPED_TRACE(language);
        if (std::string(language) != "EN")
        {
            RestartIn(language);
        }
        StartSeededDungeon();
        Idle();
        BoardView* board = ViewLocator::Instance()->GetBoardView();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->GetSettingsButton(), nullptr);
        engine::Button* face = board->GetSettingsButton()->Button();
        ASSERT_NE(face, nullptr);
        auto* info = face->Object().GetComponent<ShowInfoBehavior>();
        ASSERT_NE(info, nullptr) << "the box's settings button carries its message";

        // Pointing at the button puts its word in a small bubble above it.
        PointAt(face->Object());
        ASSERT_TRUE(PumpUntil([info] { return info->Tooltip() != nullptr; }));
        Frames(5);
        engine::SceneObject* bubble = info->Tooltip();
        ASSERT_TRUE(bubble->IsActiveInHierarchy());
        auto* words = bubble->GetComponent<SmallSimpleTooltipView>();
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->Text->Text(), StringResource::Settings::SETTINGS_TITLE);
        EXPECT_EQ(OverflowingLabels({words->Text.Get()}), std::vector<std::string>{});
        const WindowPoint bubbleAt = Where(*bubble);
        EXPECT_TRUE(InsideTheWindow({bubbleAt.x, bubbleAt.y, bubbleAt.x + 1, bubbleAt.y + 1},
                                    "the settings bubble"));
        EXPECT_LT(bubbleAt.y, Where(face->Object()).y) << "the bubble sits above the button";
        ASSERT_NE(Shot(std::string("settings-word-") + language), nullptr);
        // Leaving the button takes the bubble away.
        PointAt(WindowPoint{WindowSize().x / 2, WindowSize().y / 2});
        EXPECT_TRUE(PumpUntil([info] { return info->Tooltip() == nullptr; }));

        // The scene's info box, with the longest line the game may give it.
        InfoBoxView* box = ViewLocator::Instance()->InfoView.Get();
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->Object().GetComponent<InfoBoxManager>(), nullptr);
        box->Show(StringResource::Tutorial::ReplaceTutorial);
        Frames(3);
        EXPECT_TRUE(InsideTheWindow(BoxOf(box->Object()), "the info box"));
        EXPECT_EQ(OverflowingSetLabels(box->Object()), std::vector<std::string>{});
        ASSERT_NE(Shot(std::string("info-box-") + language), nullptr);
        box->Hide();
    }
}

TEST_F(WidgetsScreenTest, TwoQuickTapsOnTheScoreOpenOneBreakdownAndALaterTapAnother)
{
    StartSeededDungeon();
    Idle();
    GameInfoWidget* widget = GameInfoWidget::Instance();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(PumpUntil([widget] { return widget->Object().IsActiveInHierarchy(); }));
    engine::SceneObject& score = widget->score->Object();
    const int before = UiStackManager::GetDepth(MAIN);

    Click(score, 2);
    ASSERT_TRUE(PumpUntil([before] { return BreakdownsOpen(before) > 0; }));
    Frames(40);
    EXPECT_EQ(BreakdownsOpen(before), 1) << "the second tap within a second opens nothing";
    ASSERT_NE(Shot("score-breakdown"), nullptr);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([before] { return BreakdownsOpen(before) == 0; }));

    // Past the second, the score answers again.
    Frames(70);
    Click(score);
    EXPECT_TRUE(PumpUntil([before] { return BreakdownsOpen(before) == 1; }));
    Key("Escape");
    EXPECT_TRUE(PumpUntil([before] { return BreakdownsOpen(before) == 0; }));
}

TEST_F(WidgetsScreenTest, MaxingOutTheSaveIsHeldForASecondAndAClickDoesNothing)
{
    engine::Preferences preferences(CurrentPlatform::DataPath());
    preferences.SetInt(FrontendScreens::PREF_DEVELOPER_TOOLS, 1);
    FrontendScreens::Install(&preferences, FrontendScreens::Platform());
    ASSERT_TRUE(PumpUntil([] { return Spot() != nullptr; }));
    Frames(30);
    for (int i = 0; i < DebugListener::TAPS_TO_UNLOCK; ++i)
    {
        const WindowBox spot = BoxOf(*Spot());
        Click(WindowPoint{(spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2});
        Frames(3);
    }
    ASSERT_TRUE(PumpUntil([] { return Panel() != nullptr; }));
    Frames(20);
    engine::Button* maxOut = Panel()->MaxOutSave.Get();
    ASSERT_NE(maxOut, nullptr);
    auto* fill = maxOut->Object().GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    SaveData& profile = *Storage::Instance().ActiveSave;
    const int warriorXp = profile.GetTotalXpForHeroClass(HeroClass::warrior);

    Click(maxOut->Object());
    Frames(30);
    EXPECT_EQ(profile.GetTotalXpForHeroClass(HeroClass::warrior), warriorXp)
        << "a click does nothing";
    EXPECT_EQ(fill->FillAmount(), 0.0f);

    // Half a second down: the face half filled, nothing done; let go, it empties.
    Press(maxOut->Object());
    Frames(25);
    EXPECT_GT(fill->FillAmount(), 0.1f);
    EXPECT_LT(fill->FillAmount(), 0.95f);
    ASSERT_NE(Shot("hold-part-way"), nullptr);
    Release();
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(profile.GetTotalXpForHeroClass(HeroClass::warrior), warriorXp);

    // Held past the second, it runs once.
    Press(maxOut->Object());
    EXPECT_TRUE(
        PumpUntil([&] { return profile.GetTotalXpForHeroClass(HeroClass::warrior) > warriorXp; }));
    Release();
    EXPECT_EQ(fill->FillAmount(), 0.0f);
}

// The damage of the attack the panel marks as coming, or why there is none.
std::string MarkedValue()
{
    const MonsterAttackPatternView* panel = MonsterAttackPatternView::Instance();
    if (panel == nullptr || !MonsterAttackPatternView::IsVisible())
    {
        return "<no panel>";
    }
    for (const auto& handle : panel->Rows)
    {
        const MonsterAttackPatternRow* row = handle.Get();
        if (row == nullptr || !row->Object().IsActiveSelf() || row->Arrow->GetColor().a < 0.5f)
        {
            continue;
        }
        for (const auto& slot : row->Rows)
        {
            const MonsterAttackDetailView* part = slot.Get();
            const AttackDetail* detail = part != nullptr ? part->GetDetail() : nullptr;
            if (part->Object().IsActiveSelf() && detail != nullptr &&
                detail->Type == AttackDetail::DetailType::Damage)
            {
                return part->Value->Text();
            }
        }
        return "<no damage>";
    }
    return "<no marked row>";
}

// Draining the monster's essence in battle takes the damage out of its coming attack: the
// attack-pattern panel's marked row reads 0 at once.
TEST_F(WidgetsScreenTest, TheAttackPatternPanelShowsADrainedAttackAtNoDamage)
{
    StartSeededDungeon();
    auto drain = Catalogue::Get().TileById("DrainEssence", &GlobalProvider::Provider());
    ASSERT_NE(drain, nullptr);
    DungeonViews::CreateTileView(*drain);
    AddTileToBeltTask::Execute(drain, true, false, nullptr);
    Idle();
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    const std::string before = MarkedValue();
    ASSERT_NE(before.front(), '<') << before;
    ASSERT_NE(before, "0") << "the monster's own attack first";

    Key(std::to_string(TheBelt().IndexOfTile(drain.get()) + 1));
    AcceptButton* button = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            button = AcceptButton::Newest();
            return button != nullptr && button->Object().Parent() == ViewOf(*drain);
        }))
        << "choosing the drain in battle shows its button";
    Frames(10);
    Click(button->Button()->Object());
    EXPECT_TRUE(PumpUntil([] { return MarkedValue() == "0"; }))
        << "the panel's marked row reads " << MarkedValue();
    Frames(40);
    ASSERT_NE(Shot("drained-panel"), nullptr);
}

} // namespace
} // namespace game::testing
