#include "core/StackableUi.h"
#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/WaitForCoroutineTask.h"
#include "model/Board.h"
#include "model/DraftModel.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "presenters/BossIntroScreen.h"
#include "presenters/DraftScreen.h"
#include "presenters/headless/HeadlessBossIntroScreen.h"
#include "tasks/BossIntro.h"
#include "tests/abilities/AbilityFixture.h"
#include "tests/support/InertScreen.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class IntroRecorder final : public HeadlessBossIntroScreen
{
public:
    void Show(Monster& boss, std::function<void()> dismissed) override
    {
        shown.push_back(boss.Id);
        dismissed();
    }
    std::vector<std::string> shown;
};

// The hunter's battle that random play met: a trash golem down to 1 of its 20 hit points, two
// more monsters in its row and a boss next in the deck. Distract sends the row's others back
// into the deck, so the boss is dealt onto the board in the middle of the battle.
class BossInBattleTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        auto recorder = std::make_unique<IntroRecorder>();
        intros = recorder.get();
        BossIntroScreen::Slot::Install(std::move(recorder));
        golem = MonsterAt("TrashGolem", 4);
        golem->Hp->Set(1);
        MonsterAt("Rat", 3);
        MonsterAt("Brute", 5);
        DeckOf({"TheExile", "Rat", "Rat"});
        distract = CarryNew("Distract", 0);
        EnterBattle(*golem);
        Select(*distract);
        Confirm();
        for (int frame = 0; frame < 40; ++frame)
        {
            Step(0.1);
        }
    }

    void TearDown() override
    {
        BossIntroScreen::Slot::Install(nullptr);
        AbilityFixture::TearDown();
    }

    std::shared_ptr<Task> WaitingIntro() const
    {
        const auto waiting =
            Timeline::Instance().QueuedTasksOfType<WaitForCoroutineTask>(BossIntro::CHANNEL);
        return waiting.empty() ? nullptr : waiting.front();
    }

    IntroRecorder* intros = nullptr;
    std::shared_ptr<Monster> golem;
    std::shared_ptr<Tile> distract;
};

// The boss waits for the battle without holding "main": the battle goes on, and once it is won
// the boss is presented, once, and nothing is left waiting.
TEST_F(BossInBattleTest, ABossDealtInTheMiddleOfABattleIsPresentedOnceTheBattleIsWon)
{
    ASSERT_NE(BoardIds().find("TheExile"), std::string::npos) << BoardIds();
    ASSERT_NE(Dungeon().Battle, nullptr);
    ASSERT_NE(WaitingIntro(), nullptr);
    EXPECT_TRUE(intros->shown.empty()) << "no presentation while the battle is on";

    SteppedRunFixture::Fight(*golem);

    EXPECT_EQ(Dungeon().Battle, nullptr);
    EXPECT_EQ(intros->shown, std::vector<std::string>{"TheExile"});
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

// A run put away while its boss waits (a quit and continue in the battle) leaves no wait behind
// and presents nothing of the old run: the continued boss has had its arrival.
TEST_F(BossInBattleTest, ABossWaitingWhenTheRunIsPutAwayLeavesNoWaitBehind)
{
    const auto intro = WaitingIntro();
    ASSERT_NE(intro, nullptr);
    bool completed = false;
    intro->Completed.Subscribe([&completed](Task&) { completed = true; });
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    Meta().CurrentJourney = std::move(journey);

    SaveAndLoad();
    for (int frame = 0; frame < 20; ++frame)
    {
        Step(0.1);
    }

    EXPECT_TRUE(completed);
    EXPECT_TRUE(intros->shown.empty());
    EXPECT_EQ(WaitingIntro(), nullptr);
}

// A draft answered while another screen lies above it leaves the stack with its answer: the
// stack then empties, the board calms down and the boss waiting for it is presented (a draft
// left behind on the stack, freed, kept every boss waiting for good).
TEST_F(BossInBattleTest, ADraftAnsweredUnderAnotherScreenLeavesNoScreenForTheBossToWaitFor)
{
    SteppedRunFixture::Fight(*golem);
    ASSERT_EQ(intros->shown, std::vector<std::string>{"TheExile"});
    intros->shown.clear();
    auto boss = MonsterAt("Boss", 8);
    const auto draft = DraftScreen::Create(DraftModel({Make("MinorHealth")}));
    draft->Show();
    // A screen without a view of its own over the draft, as the replace screen is.
    InertScreen cover;
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, &cover);
    BossIntro::Execute(boss);

    draft->Confirm(draft->Model().Tiles.front().get());
    Settle();
    EXPECT_TRUE(intros->shown.empty()) << "the covering screen is still up";
    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    for (int frame = 0; frame < 10; ++frame)
    {
        Step(0.1);
    }

    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 0);
    EXPECT_EQ(intros->shown, std::vector<std::string>{"Boss"});
}

} // namespace
} // namespace game::testing
