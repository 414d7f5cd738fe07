/*
 * Checks two HUD widgets in a live scene: a text spread over three lines and a size pulse on a
 * selected object. The text test sets the input, calls Sync itself and reads the lines back
 * through Lines. The pulse test calls nothing on its component and lets Step and Run drive it.
 */
#include "ui/hud/SmallWidgets.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class SmallWidgetsTest : public HudFixture
{
};

// The lines shown, top first; a hidden line reads as "-".
std::vector<std::string> Lines(const ThreeLineText& text)
{
    std::vector<std::string> lines;
    for (const auto& line : text.LocationTexts)
    {
        lines.push_back(line->Object().IsActiveSelf() ? line->Text() : "-");
    }
    return lines;
}

TEST_F(SmallWidgetsTest, ThreeLineTextPutsAWordALineAndTheRestOnTheThird)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> lines;
    };
    // Two spaces in a row give an empty second word whose line stays active, so it reads as "" and
    // not as "-".
    const Case cases[] = {
        {"Gnasher", {"GNASHER", "-", "-"}},
        {"the Gnasher", {"THE", "GNASHER", "-"}},
        {"Ulra the Old Grey Rat King", {"ULRA", "THE", "OLD GREY RAT KING"}},
        {"two  spaces", {"TWO", "", "SPACES"}},
    };
    ThreeLineText* text = ThreeLineText::Create("first");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->LocationTexts.size(), ThreeLineText::LINE_COUNT);
    // One widget serves all cases in turn, so lines hidden for "Gnasher" must come back for the
    // longer names.
    for (const Case& c : cases)
    {
        text->Text = c.text;
        text->Sync();
        EXPECT_EQ(Lines(*text), c.lines) << c.text;
    }
}

TEST_F(SmallWidgetsTest, RemovingAPulseMidBeatPutsTheSizeBack)
{
    engine::SceneObject& card = GetEngine().Scenes().CreateObject("card");
    card.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    auto& pulse = card.AddComponent<SelectedItemPulse>();
    Step();
    Run(0.2, 1.0 / 60.0);
    EXPECT_GT(card.GetTransform().LocalScale().x, 0.8f) << "it breathes";
    // Destroys the component and not the card, so the card must be left at the 0.8 it started
    // from, not at 1.
    GetEngine().Scenes().DestroyImmediate(pulse);
    EXPECT_EQ(card.GetTransform().LocalScale().x, 0.8f);
    EXPECT_EQ(card.GetTransform().LocalScale().y, 0.8f);
    Run(0.5, 1.0 / 60.0);
    EXPECT_EQ(card.GetTransform().LocalScale().x, 0.8f) << "and stops";
}

} // namespace
} // namespace game::testing
