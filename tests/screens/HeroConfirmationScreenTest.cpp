#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Tile.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "tests/support/WindowFixture.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/PrestigeMedal.h"
#include "ui/heroes/RewardWidget.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The hero confirmation in the real window: its mode buttons answer the pointer as the arrow
// keys answer them, and a hero with prestige unlocked wears the medal of its highest level and
// sees the tile its next level brings.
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
    // The next reward is the tile of the hero's next level, by name.
    const HeroClass hero = confirm.SelectedHeroClass();
    const auto next = HeroUtil::GetRewardForLevel(hero, HeroUtil::GetLevelForHero(hero) + 1);
    ASSERT_NE(confirm.RewardWidget(), nullptr);
    const RewardWidget* reward = confirm.RewardWidget()->GetComponent<RewardWidget>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(confirm.RewardWidget()->IsActiveInHierarchy(), next != nullptr);
    if (next != nullptr)
    {
        EXPECT_EQ(reward->RewardNameText->Text(), next->GetName());
    }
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
