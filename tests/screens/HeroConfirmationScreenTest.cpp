#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/TileToolTip.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "tests/support/WindowFixture.h"
#include "text/strings/Errors.h"
#include "text/strings/Prestige.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/PrestigeMedal.h"
#include "ui/heroes/RewardWidget.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/hud/VelkinsNotes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

    // The toast's text while one shows; empty otherwise.
    static std::string ShownToast()
    {
        engine::SceneManager& scenes = EngineHost::Get().Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            for (const engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
            {
                const auto* toast = root->GetComponentInChildren<ErrorMessageView>();
                if (toast != nullptr && toast->Message() != nullptr)
                {
                    return std::string(toast->Message()->Text());
                }
            }
        }
        return {};
    }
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

// The daily challenge chosen on the confirmation: OK by the pointer and by Return answers with
// the toast that says how to unlock it, and the screen stays for another choice.
TEST_F(HeroConfirmationScreenTest, OkOnTheDailyChallengeSaysHowToUnlockIt)
{
    if (IsSkipped())
    {
        return;
    }
    ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation());
    ConfirmHeroScreen& confirm = *ConfirmHeroScreen::Current();
    Idle();
    engine::Button* daily = confirm.ModeButton(ConfirmHeroScreen::Mode::DailyChallenge);
    ASSERT_NE(daily, nullptr);
    Click(daily->Object());
    ASSERT_TRUE(PumpUntil(
        [&] { return confirm.SelectedMode() == ConfirmHeroScreen::Mode::DailyChallenge; }));
    const std::string refusal(StringResource::Errors::DAILY_CHALLENGE_NOT_UNLOCKED);
    struct Way
    {
        std::string what;
        std::function<void()> press;
    };
    const std::vector<Way> ways = {
        {"the OK button",
         [&]
         {
             ASSERT_NE(confirm.BottomBar(), nullptr);
             ASSERT_NE(confirm.BottomBar()->OkButton(), nullptr);
             Click(confirm.BottomBar()->OkButton()->Object());
         }},
        {"Return", [&] { Key("Return"); }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.what);
        ASSERT_TRUE(PumpUntil([] { return ShownToast().empty(); }));
        // A second press a second after the first, as a player reads before pressing again.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
        way.press();
        ASSERT_TRUE(PumpUntil([&] { return ShownToast() == refusal; }))
            << way.what << " on the daily challenge says nothing";
        Frames(20);
        ASSERT_NE(Shot("daily-refused"), nullptr);
        EXPECT_EQ(ConfirmHeroScreen::Current(), &confirm) << "the screen stays";
        EXPECT_EQ(confirm.SelectedMode(), ConfirmHeroScreen::Mode::DailyChallenge);
    }
}

// A player who has not played the tutorial takes the standard run from the confirmation: the
// tutorial's dungeon begins, and the camera comes home from the coat, the board's middle cell
// in the middle of the window from side to side.
TEST_F(HeroConfirmationScreenTest, TheTutorialBegunFromTheConfirmationIsPlayedCentred)
{
    if (IsSkipped())
    {
        return;
    }
    // The tutorial is left half-way: its filter, its keys and its channel go with the test.
    struct LeaveTheTutorial
    {
        ~LeaveTheTutorial()
        {
            Timeline::Instance().AllowTaskFilter = nullptr;
            KeyboardManager::Instance().IsCancelEnabled = true;
            UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
        }
    } leave;
    ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation());
    Storage::Instance().ActiveSave->HasCompletedMainTutorial = false;
    ConfirmHeroScreen& confirm = *ConfirmHeroScreen::Current();
    Idle();
    ASSERT_EQ(confirm.SelectedMode(), ConfirmHeroScreen::Mode::Journey);
    ASSERT_NE(confirm.BottomBar(), nullptr);
    const ViewLocator* directory = ViewLocator::Instance();
    ASSERT_NE(directory, nullptr);
    ASSERT_NE(directory->MainCamera.Get(), nullptr);
    Click(confirm.BottomBar()->OkButton()->Object());
    // Where the camera is as the tutorial's dungeon comes in: already home, so that the board is
    // presented on the home view and not swept under the camera as it arrives.
    std::optional<engine::Vec3> cameraAsTheDungeonBegins;
    const DungeonState* before = CurrentRun::Dungeon();
    ASSERT_TRUE(PumpUntil(
        [&cameraAsTheDungeonBegins, directory, before]
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon != nullptr && dungeon != before && !cameraAsTheDungeonBegins)
            {
                cameraAsTheDungeonBegins =
                    directory->MainCamera->Object().GetTransform().Position();
            }
            return cameraAsTheDungeonBegins.has_value() && dungeon != nullptr &&
                   dungeon->AreInitialTasksCompleted;
        },
        3 * FRAME_LIMIT))
        << "the tutorial's dungeon never began";
    EXPECT_NEAR(cameraAsTheDungeonBegins->x, 0.0f, 1.0f) << "the dungeon began on the coat's view";
    EXPECT_NEAR(cameraAsTheDungeonBegins->y, 0.0f, 1.0f) << "the dungeon began on the coat's view";
    const auto home = [directory]
    {
        const engine::Vec3 at = directory->MainCamera->Object().GetTransform().Position();
        return std::abs(at.x) < 1.0f && std::abs(at.y) < 1.0f;
    };
    EXPECT_TRUE(PumpUntil(home, 120)) << "the tutorial is played from the coat's view";
    Frames(30);
    const auto shot = Shot("tutorial-centred");
    ASSERT_NE(shot, nullptr);
    const engine::SceneObject* middle = directory->BoxCell(4);
    ASSERT_NE(middle, nullptr);
    const WindowPoint at = Where(*middle);
    EXPECT_NEAR(at.x, shot->Width() / 2, 8) << "the board's middle cell is off the window's middle";
    // Up and down the board stands where every dungeon's does, above the belt.
    EXPECT_LT(at.y, shot->Height() / 2);
    EXPECT_GT(at.y, shot->Height() / 4);
}

// A tap on a hero waits for the camera's zoom to come back before the confirmation opens; the
// card then flies over a rise to its place on the screen and arrives there at its full size.
// Cancelled, the card goes back to its sleeve and the camera closes in on the coat again.
TEST_F(HeroConfirmationScreenTest, TheTappedCardFliesOverARiseAndACancelZoomsBackOntoTheCoat)
{
    if (IsSkipped())
    {
        return;
    }
    Storage::Instance().ActiveSave->HasCompletedMainTutorial = true;
    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance() != nullptr; }));
    Idle();
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }));
    Idle();
    const ViewLocator* directory = ViewLocator::Instance();
    ASSERT_NE(directory, nullptr);
    engine::Camera* camera = directory->MainCamera.Get();
    ASSERT_NE(camera, nullptr);
    const float coatZoom = camera->OrthographicSize();
    engine::SceneObject* card = SelectHeroScene::Instance()->Cards()[0].Get();
    ASSERT_NE(card, nullptr);
    engine::SceneObject* sleeve = card->Parent();
    const engine::Vec3 onSleeve = card->GetTransform().Position();

    Click(*card);
    // Every frame until the card rests: where it is, and the camera's size once the
    // confirmation has it.
    std::optional<float> zoomAtOpening;
    // The rise the card passes over: up and to the left of the sleeve.
    const engine::Vec3 rise = onSleeve + ConfirmHeroScreen::CARD_FLIGHT_RISE;
    float nearestToRise = 1e9f;
    int framesInFlight = 0;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            ConfirmHeroScreen* confirm = ConfirmHeroScreen::Current();
            if (confirm == nullptr || card->Parent() == sleeve)
            {
                return false;
            }
            if (!zoomAtOpening)
            {
                zoomAtOpening = camera->OrthographicSize();
            }
            const engine::Vec3 at = card->GetTransform().Position();
            nearestToRise = std::min(nearestToRise, std::hypot(at.x - rise.x, at.y - rise.y));
            const engine::Vec3 local = card->GetTransform().LocalPosition();
            const bool arrived = std::abs(local.x) < 0.5f && std::abs(local.y) < 0.5f &&
                                 std::abs(card->GetTransform().LocalScale().x - 1.0f) < 0.001f;
            framesInFlight += arrived ? 0 : 1;
            return arrived;
        }));
    ASSERT_TRUE(zoomAtOpening.has_value());
    EXPECT_NEAR(*zoomAtOpening, MiscUtil::CameraOrthoSize(), 1.0f)
        << "the confirmation opened before the zoom was back (it was " << coatZoom << ")";
    EXPECT_GE(framesInFlight, 2) << "the card jumped to its place";
    // A frame or two of flight apart at the most: the path runs through the rise.
    EXPECT_LT(nearestToRise, 250.0f) << "the card took no rise";
    Idle();
    const auto shown = Shot("card-arrived");
    ASSERT_NE(shown, nullptr);

    Key("Escape");
    ASSERT_TRUE(PumpUntil(
        []
        {
            return ConfirmHeroScreen::Current() == nullptr ||
                   !ConfirmHeroScreen::Current()->Object().IsActiveSelf();
        }));
    Idle();
    EXPECT_EQ(card->Parent(), sleeve) << "the card is back on its sleeve";
    EXPECT_NEAR(camera->OrthographicSize(), ConfirmHeroScreen::COAT_ZOOM_SIZE, 1.0f)
        << "the camera did not close in on the coat again";
    EXPECT_NE(SelectHeroScene::Instance(), nullptr) << "the hero selection stays open";
    ASSERT_NE(Shot("cancelled"), nullptr);
    // Back to the menu, as the next start expects to find the game (a second Escape a second
    // after the first, as a player would press it).
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Frames(2);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() == nullptr; }));
    Idle();
}

// A tap on the next reward opens the narrator's notes on it in place of the bar, which comes back
// once the notes close; a tap on the New Game+ badge says what the badge stands for.
TEST_F(HeroConfirmationScreenTest, TheRewardOpensItsNotesAndTheBadgeExplainsItself)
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
    const HeroClass hero = confirm.SelectedHeroClass();
    const auto next = HeroUtil::GetRewardForLevel(hero, HeroUtil::GetLevelForHero(hero) + 1);
    ASSERT_NE(next, nullptr) << "a fresh hero has a reward at its next level";
    ASSERT_NE(confirm.RewardWidget(), nullptr);
    Click(*confirm.RewardWidget());
    VelkinsNotes* notes = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&notes]
        {
            notes =
                dynamic_cast<VelkinsNotes*>(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
            return notes != nullptr;
        }))
        << "the reward opened no notes";
    ASSERT_NE(notes->InspectedTile, nullptr);
    EXPECT_EQ(notes->InspectedTile->Id, next->Id);
    EXPECT_EQ(confirm.BottomBar(), nullptr) << "the bar gives way to the notes";
    Idle();
    const auto shown = Shot("reward-notes");
    ASSERT_NE(shown, nullptr);
    // Drawn where the player looks: its middle inside the window.
    const WindowPoint middle = Where(notes->Object());
    EXPECT_GT(middle.x, shown->Width() / 4);
    EXPECT_LT(middle.x, 3 * shown->Width() / 4);
    EXPECT_GT(middle.y, shown->Height() / 4);
    EXPECT_LT(middle.y, 3 * shown->Height() / 4);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([&confirm] { return confirm.BottomBar() != nullptr; }))
        << "the bar never came back";
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &confirm);
    Idle();

    ASSERT_NE(confirm.Badge(), nullptr);
    ASSERT_TRUE(confirm.Badge()->IsActiveInHierarchy());
    Click(*confirm.Badge());
    ASSERT_TRUE(PumpUntil(
        []
        {
            const TileToolTip* tip = TileToolTip::Instance();
            return tip != nullptr &&
                   tip->CurrentTitle() == StringResource::Prestige::BADGE_EXPLANATION_TITLE;
        }))
        << "the badge explained nothing";
    Frames(20);
    ASSERT_NE(Shot("badge-explained"), nullptr);
    // Back to the menu, as the next start expects to find the game.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Frames(2);
    Key("Escape");
    ASSERT_TRUE(PumpUntil(
        []
        {
            return ConfirmHeroScreen::Current() == nullptr ||
                   !ConfirmHeroScreen::Current()->Object().IsActiveSelf();
        }));
    Idle();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Frames(2);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() == nullptr; }));
    Idle();
}

} // namespace
} // namespace game::testing
