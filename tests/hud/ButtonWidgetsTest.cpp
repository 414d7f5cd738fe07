#include "ui/hud/ButtonWidgets.h"

#include "audio/Sounds.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "presenters/DungeonHud.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/SoundProbe.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

class ButtonWidgetsTest : public HudFixture
{
};

TEST_F(ButtonWidgetsTest, AHoldButtonFiresOnceAfterASecondAndAShortHoldFiresNothing)
{
    engine::SceneObject& object = GetEngine().Scenes().CreateObject("hold");
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    int clicks = 0;
    button.OnClick().Subscribe([&clicks] { ++clicks; });
    auto& hold = object.AddComponent<HoldButton>();
    const engine::PointerEventData pointer{};

    hold.OnPointerDown(pointer);
    Run(0.8, 1.0 / 60.0);
    EXPECT_GT(image.FillAmount(), 0.5f) << "the fill shows the hold";
    hold.OnPointerUp(pointer);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image.FillAmount(), 0.0f);

    hold.OnPointerDown(pointer);
    Run(2.0, 1.0 / 60.0);
    EXPECT_EQ(clicks, 1) << "once, though the pointer stays down";
    EXPECT_FALSE(button.IsInteractableSelf()) << "a plain click still does nothing";
}

TEST_F(ButtonWidgetsTest, ABasicButtonClicksAndDropsWhatListenedBeforeItButNotWhatComesAfter)
{
    SoundProbe probe({Sounds::BUTTON_CLICK});
    engine::SceneObject& object = GetEngine().Scenes().CreateObject("basic");
    auto& button = object.AddComponent<engine::Button>();
    int earlier = 0;
    button.OnClick().Subscribe([&earlier] { ++earlier; });
    object.AddComponent<BasicButton>();
    int later = 0;
    button.OnClick().Subscribe([&later] { ++later; });
    button.Invoke();
    EXPECT_TRUE(probe.Sounded(Sounds::BUTTON_CLICK));
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(later, 1) << "a screen's own listener added afterwards runs beside the click";
}

TEST_F(ButtonWidgetsTest, AnIconWithTextShowsItsPictureAndCaptionAgainWhenReused)
{
    CoreIconWithText* first = CoreIconWithText::Create("coin", "3", engine::Color::White());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text->Text(), "3");
    EXPECT_NE(first->Icon->GetSprite(), nullptr);
    first->Object().SetActive(false);
    CoreIconWithText* again = CoreIconWithText::Create("health_icon", "7", engine::Color::Black());
    ASSERT_EQ(again, first) << "the pool hands it out again";
    EXPECT_EQ(again->Text->Text(), "7");
    EXPECT_EQ(again->Text->GetColor(), engine::Color::Black());
}

TEST_F(ButtonWidgetsTest, TheGameInfoShowsThePrestigeOrTheRunsModifierAndTheScore)
{
    StartDungeon();
    struct Case
    {
        const char* what;
        int prestige;
        const char* modifier;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {"plain run", 0, nullptr, false, ""},
        {"prestige", 2, nullptr, true, "NEW GAME+ 2"},
        {"modifier", 0, "Glass Cannon", true, "Glass Cannon"},
    };
    for (const Case& c : cases)
    {
        GameState& meta = *CurrentRun::Meta();
        meta.PrestigeLevel = c.prestige;
        meta.CustomModifiers = nullptr;
        if (c.modifier != nullptr)
        {
            meta.CustomModifiers = std::make_unique<DailyChallenge>();
            meta.CustomModifiers->Name = c.modifier;
        }
        DungeonHud::Get().ShowGameInfo(false);
        GameInfoWidget* widget = GameInfoWidget::Instance();
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->Object().IsActiveSelf()) << c.what;
        EXPECT_EQ(widget->PrestigeLevel->Object().IsActiveSelf(), c.shown) << c.what;
        if (c.shown)
        {
            EXPECT_EQ(widget->PrestigeLevel->Text(), c.text) << c.what;
        }
        EXPECT_EQ(widget->score->Text().rfind("SCORE: ", 0), 0u) << c.what;
    }
    CurrentRun::Meta()->CustomModifiers = nullptr;
    DungeonHud::Get().HideGameInfo();
    EXPECT_FALSE(GameInfoWidget::Instance()->Object().IsActiveSelf());
}

} // namespace
} // namespace game::testing
