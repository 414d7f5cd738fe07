#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "effects/tips/TipWatcher.h"
#include "engine/SceneObject.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "narration/Tutorial.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/WindowFixture.h"
#include "text/strings/Tutorial.h"
#include "ui/frontend/MainMenuButtons.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace game::testing
{
namespace
{

using Text = StringResource::Tutorial;

class TutorialScreenTest : public WindowFixture
{
protected:
    static std::shared_ptr<Tutorial> Current()
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr ? dungeon->CurrentTutorial : nullptr;
    }
    bool ReachStep(const std::string& text)
    {
        return PumpUntil(
            [&text]
            {
                const auto step = Current();
                return step != nullptr && step->Text == text && !step->IsHandled();
            });
    }
    static std::shared_ptr<Tile> OnBoard(const std::string& id)
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->Id == id)
            {
                return tile;
            }
        }
        return nullptr;
    }
    // A key or a board tap repeated within a moment counts once, as a player's bounce would.
    static void ApartFromTheLastKey()
    {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(DebounceHelper::ThresholdInMillis + 100));
    }
    static bool BoxShows(const std::string& text)
    {
        TutorialMessageView* box = TutorialMessageView::Instance();
        return box != nullptr && box->Object().IsActiveInHierarchy() &&
               box->GetTutorial() != nullptr && box->GetTutorial()->Text == text;
    }
};

TEST_F(TutorialScreenTest, TheTutorialBeginsInTheRealWindowAndTakesClicksAndTheConfirmKey)
{
    // A new player's start on the menu begins the tutorial.
    ASSERT_FALSE(Storage::Instance().ActiveSave->HasCompletedMainTutorial);
    MainMenuButtons* menu = MainMenuButtons::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Selected(), MainMenuButtons::Entry::Start);
    Key("Return");
    ASSERT_TRUE(ReachStep(Text::Intro)) << "the tutorial never began";
    Idle();
    ASSERT_TRUE(BoxShows(Text::Intro));
    const WindowBox box = BoxOf(TutorialMessageView::Instance()->Object());
    const auto withBox = Shot("intro");

    // The confirm key closes a step with its OK bar; the same key again a moment later closes
    // the next one.
    ASSERT_NE(Current()->BottomBar(), nullptr);
    Key("space");
    ASSERT_TRUE(ReachStep(Text::Intro2));
    Idle();
    ApartFromTheLastKey();
    Key("Return");
    ASSERT_TRUE(ReachStep(Text::Intro3));
    Idle();
    ASSERT_TRUE(BoxShows(Text::Intro3));

    // Only the monster answers: a click on the sword changes nothing.
    const auto sword = OnBoard("ShortSword");
    const auto skeleton = OnBoard("Skeleton");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(skeleton, nullptr);
    Click(*ViewOf(*sword));
    Frames(30);
    EXPECT_EQ(Current()->Text, Text::Intro3);
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    // Taps on the board share one bounce window, like keys.
    ApartFromTheLastKey();
    Click(*ViewOf(*skeleton));
    ASSERT_TRUE(ReachStep(Text::Health));
    ASSERT_TRUE(PumpUntil([] { return CurrentRun::Dungeon()->Battle != nullptr; }));
    Idle();
    const auto health = Shot("health");
    ASSERT_TRUE(BoxShows(Text::Health));
    if (withBox != nullptr && health != nullptr)
    {
        // Another text in the same box, lower on the screen: the first box's place has changed.
        EXPECT_GT(Difference(*withBox, *health, box), 10);
    }
    ApartFromTheLastKey();
    Key("space");
    ASSERT_TRUE(ReachStep(Text::Attack));
    Idle();

    // The spotlight the tips use: what it points at stays as it was, the rest of the board dims.
    const auto before = Shot("before-spotlight");
    UnmaskFocuser* spotlight = UnmaskFocuser::Create();
    ASSERT_NE(spotlight, nullptr);
    spotlight->ShowFocus(*ViewOf(*skeleton), 1.0f);
    Frames(60);
    const auto lit = Shot("spotlight");
    if (before != nullptr && lit != nullptr)
    {
        EXPECT_GT(Brightness(*lit, Where(*ViewOf(*skeleton)), 20),
                  Brightness(*before, Where(*ViewOf(*skeleton)), 20) * 9 / 10);
        EXPECT_LT(Brightness(*lit, Where(*ViewOf(*sword)), 20),
                  Brightness(*before, Where(*ViewOf(*sword)), 20) * 3 / 4);
    }
    spotlight->Dismiss();
}

TEST_F(TutorialScreenTest, ThePoisonTipShowsOnceAndThenNeverAgain)
{
    StartSeededDungeon();
    SaveData& profile = *Storage::Instance().ActiveSave;
    profile.HasSeenPoisonedTutorial = false;
    // What the dungeon start arms for a player who has not met poison yet.
    CurrentRun::Dungeon()->GlobalEffects.push_back(
        std::make_shared<TipWatcher>(OneTimeTip::Poisoned));
    std::shared_ptr<Tile> monster;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr)
        {
            monster = tile;
            break;
        }
    }
    ASSERT_NE(monster, nullptr);
    Click(*ViewOf(*monster));
    ASSERT_TRUE(PumpUntil([] { return CurrentRun::Dungeon()->Battle != nullptr; }));
    Idle();

    CurrentRun::Dungeon()->Hero->ApplyBuff(std::make_shared<Poison>());
    ASSERT_TRUE(ReachStep(Text::Poisoned)) << "no poison tip";
    // The tip holds "main" until it is closed, so the timeline is not idle meanwhile.
    Frames(40);
    EXPECT_TRUE(BoxShows(Text::Poisoned));
    Shot("poison-tip");
    Key("space");
    ASSERT_TRUE(ReachStep(Text::Poisoned2));
    Frames(40);
    ApartFromTheLastKey();
    Key("space");
    ASSERT_TRUE(PumpUntil([] { return Current() == nullptr; }));
    EXPECT_TRUE(profile.HasSeenPoisonedTutorial);

    CurrentRun::Dungeon()->Hero->ApplyBuff(std::make_shared<Poison>());
    Frames(60);
    EXPECT_EQ(Current(), nullptr);
    // A later dungeon arms no watcher for it.
    for (const auto& effect : TipWatcher::ForUnseenTips(profile))
    {
        EXPECT_NE(static_cast<TipWatcher&>(*effect).Tip(), OneTimeTip::Poisoned);
    }
}

} // namespace
} // namespace game::testing
