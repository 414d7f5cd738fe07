#include "tasks/BossIntro.h"

#include "core/Timeline.h"
#include "model/Monster.h"
#include "presenters/BattleScene.h"
#include "presenters/BossIntroScreen.h"
#include "presenters/headless/HeadlessBossIntroScreen.h"
#include "tasks/PlaySpellAnimationTask.h"
#include "tests/support/BattleFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace game
{
namespace
{

class IntroRecorder final : public HeadlessBossIntroScreen
{
public:
    void Show(Monster& boss, std::function<void()> dismissed) override
    {
        shown.push_back(&boss);
        dismissed();
    }
    std::vector<Monster*> shown;
};

class BossIntroTest : public testing::BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        auto recorder = std::make_unique<IntroRecorder>();
        intros = recorder.get();
        BossIntroScreen::Slot::Install(std::move(recorder));
    }
    void TearDown() override
    {
        BossIntroScreen::Slot::Install(nullptr);
        BattleFixture::TearDown();
    }

    IntroRecorder* intros = nullptr;
};

TEST_F(BossIntroTest, ABossArrivingDuringABattleIsIntroducedOnceTheBattleIsOver)
{
    auto goblin = AddMonster("Goblin", 10, Hits({1}), 0);
    auto boss = AddMonster("Dragon", 40, Hits({5}), 4);
    boss->IsBoss = true;
    EnterBattle(*goblin);
    BossIntro::Execute(boss);
    Settle();
    EXPECT_TRUE(intros->shown.empty()) << "the board is not calm during a battle";

    BattleScene::Current()->ClickCancel();
    Settle();
    ASSERT_EQ(intros->shown.size(), 1u);
    EXPECT_EQ(intros->shown.front(), boss.get());
}

TEST_F(BossIntroTest, ABossArrivingAsTheDungeonCompletesIsNeverIntroduced)
{
    auto boss = AddMonster("Dragon", 40, Hits({5}), -1);
    boss->IsBoss = true;
    // No living monster is left on the board or in the deck: the dungeon is over.
    BossIntro::Execute(boss);
    Settle();
    EXPECT_TRUE(intros->shown.empty());
}

TEST_F(BossIntroTest, ASpellAnimationCompletesItsTaskWhetherOrNotItWasQueued)
{
    auto goblin = AddMonster("Goblin", 10, Hits({1}), 0);
    auto loose = std::make_shared<PlaySpellAnimationTask>();
    bool completed = false;
    loose->Completed.Subscribe([&completed](Task&) { completed = true; });
    loose->Execute(goblin.get(), "slash");
    Settle();
    EXPECT_TRUE(completed);

    Timeline::Instance().QueueAction(
        std::make_shared<PlaySpellAnimationTask>(goblin.get(), "slash"));
    Settle();
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

} // namespace
} // namespace game
