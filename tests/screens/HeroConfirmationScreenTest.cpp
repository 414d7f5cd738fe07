#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/WindowFixture.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/PrestigeMedal.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The hero confirmation in the real window: its mode buttons answer the pointer as the arrow
// keys answer them, and a hero with prestige unlocked wears the medal of its highest level.
class HeroConfirmationScreenTest : public WindowFixture
{
protected:
    static constexpr int UNLOCKED = 3;
};

TEST_F(HeroConfirmationScreenTest, EveryModeButtonAnswersThePointer)
{
    if (IsSkipped())
    {
        return;
    }
    SaveData& profile = *Storage::Instance().ActiveSave;
    profile.HasSeenPrestigeTutorial = true;
    for (auto& [hero, level] : profile.HeroToCurrentPrestigeMap)
    {
        level = UNLOCKED;
    }
    ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation());
    ConfirmHeroScreen& confirm = *ConfirmHeroScreen::Current();
    engine::SceneObject* badge = confirm.Badge();
    ASSERT_NE(badge, nullptr);
    const PrestigeMedal* medal = badge->GetComponent<PrestigeMedal>();
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(badge->IsActiveInHierarchy());
    EXPECT_EQ(medal->ShownLevel(), UNLOCKED);
    ASSERT_NE(medal->Level.Get(), nullptr);
    EXPECT_EQ(medal->Level->Text(), std::to_string(UNLOCKED));
    EXPECT_TRUE(medal->Level->Object().IsActiveInHierarchy());
    const auto shot = Shot("medal");
    ASSERT_NE(shot, nullptr);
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
