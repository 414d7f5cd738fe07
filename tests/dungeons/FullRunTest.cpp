#include "core/Timeline.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace game::testing
{
namespace
{

// The real catalogue on a headless engine, with a data folder of its own (a run's end deletes
// the run save).
class FullRunTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        _dataFolder.emplace();
        run.Install();
    }

    void TearDown() override
    {
        run.Uninstall();
        InstallHeadlessPresenters();
        ResetProcessState();
        _dataFolder.reset();
        EngineFixture::TearDown();
    }

    scripted::ScriptedRun run;

private:
    std::optional<TempDataFolder> _dataFolder;
};

TEST_F(FullRunTest, AScriptedPlayerTakesTheStandardJourneyToItsEnd)
{
    struct Case
    {
        std::int32_t seed;
        HeroClass heroClass;
        bool isHardy;
    };
    for (const Case& c : {Case{1, HeroClass::warrior, false}, Case{2026, HeroClass::rogue, false},
                          Case{1, HeroClass::warrior, true}, Case{77, HeroClass::priest, true},
                          Case{-5, HeroClass::mage, true}, Case{9, HeroClass::hunter, true}})
    {
        SCOPED_TRACE(std::to_string(c.seed) + (c.isHardy ? " hardy" : ""));
        const scripted::Outcome outcome = run.Play(c.seed, c.heroClass, c.isHardy);
        EXPECT_EQ(outcome.stuck, "");
        ASSERT_EQ(outcome.journey.size(), 9u);
        EXPECT_EQ(outcome.journey.back(), "Zozedirudu");
        // A player too weak for a battle stops there; otherwise the run has ended.
        EXPECT_TRUE(outcome.hasEnded || !outcome.unwinnable.empty());
        EXPECT_GT(outcome.battles, 0);
        // Victory exactly when every dungeon of the journey was cleared.
        EXPECT_EQ(outcome.isVictory, outcome.dungeonsCompleted == 9) << outcome.dungeonsCompleted;
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
        // Every dungeon entered was dealt from its table: its own cards and the hero's.
        for (std::size_t i = 0; i < outcome.entered.size(); ++i)
        {
            EXPECT_EQ(outcome.entered[i].first, outcome.journey.at(i));
            EXPECT_GT(outcome.entered[i].second, 0);
        }
        if (c.isHardy)
        {
            EXPECT_TRUE(outcome.isVictory);
            EXPECT_EQ(outcome.entered.size(), 9u);
        }
        Timeline::Instance().ClearQueue();
    }
}

TEST_F(FullRunTest, TheSameSeedReplaysTheSameRun)
{
    const scripted::Outcome first = run.Play(4242, HeroClass::warrior, true);
    Timeline::Instance().ClearQueue();
    const scripted::Outcome second = run.Play(4242, HeroClass::warrior, true);
    EXPECT_EQ(first.journey, second.journey);
    EXPECT_EQ(first.dungeonsCompleted, second.dungeonsCompleted);
    EXPECT_EQ(first.battles, second.battles);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.isVictory, second.isVictory);
    EXPECT_EQ(first.entered, second.entered);
}

} // namespace
} // namespace game::testing
