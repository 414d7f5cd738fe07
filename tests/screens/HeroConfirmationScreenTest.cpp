#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "tests/support/WindowFixture.h"
#include "ui/heroes/ConfirmHeroScreen.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

// The hero confirmation in the real window: its mode buttons answer the pointer as the arrow
// keys answer them.
class HeroConfirmationScreenTest : public WindowFixture
{
};

TEST_F(HeroConfirmationScreenTest, EveryModeButtonAnswersThePointer)
{
    if (IsSkipped())
    {
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation());
    ConfirmHeroScreen& confirm = *ConfirmHeroScreen::Current();
    ASSERT_EQ(confirm.SelectedMode(), ConfirmHeroScreen::Mode::Journey);
    for (ConfirmHeroScreen::Mode mode :
         {ConfirmHeroScreen::Mode::Campaign, ConfirmHeroScreen::Mode::DailyChallenge,
          ConfirmHeroScreen::Mode::Journey})
    {
        engine::Button* button = confirm.ModeButton(mode);
        ASSERT_NE(button, nullptr);
        Click(button->Object());
        EXPECT_TRUE(PumpUntil([&confirm, mode] { return confirm.SelectedMode() == mode; }))
            << "the button of mode " << static_cast<int>(mode) << " ignored the pointer";
    }
}

} // namespace
} // namespace game::testing
