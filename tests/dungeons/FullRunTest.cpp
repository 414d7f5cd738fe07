#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/DraftScreen.h"
#include "profile/HeroClassNames.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/TempDataFolder.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

// The real catalogue on a headless engine, with a data folder of its own (a run's end deletes
// the run save).
class FullRunTest : public EngineFixture
{
protected:
    // Plays the plain hero fairly on the seeds from 1 and checks every journey ends cleanly,
    // printing the share of victories.
    void PlayPlainJourneys(HeroClass heroClass, const char* name, int seeds);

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

// A weak hero is played as it comes: its run ends in victory, or with its death in the first
// dungeon it does not clear. A hardy one enters every dungeon with hit points and attack to
// spare and clears the whole journey. Either way no battle and no run may go on for ever, and
// no task may fail on the way.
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
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.refusedTaps, std::vector<std::string>{}) << "taps the screens refuse";
        ASSERT_EQ(outcome.journey.size(), 9u);
        EXPECT_EQ(outcome.journey.back(), "Zozedirudu");
        EXPECT_TRUE(outcome.hasEnded);
        EXPECT_GT(outcome.battles, 0);
        // Victory exactly when every dungeon of the journey was cleared, defeat by death.
        EXPECT_EQ(outcome.isVictory, outcome.dungeonsCompleted == 9) << outcome.dungeonsCompleted;
        EXPECT_NE(outcome.isVictory, outcome.heroDied);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
        EXPECT_TRUE(DraftScreen::Open().empty()) << "a choose-one screen is left on show";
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
        else if (!outcome.isVictory)
        {
            EXPECT_EQ(outcome.entered.size(),
                      static_cast<std::size_t>(outcome.dungeonsCompleted + 1))
                << "the hero fell in the dungeon it had entered last";
        }
        Timeline::Instance().ClearQueue();
    }
}

// What the scripted player must not let pass: a battle whose monster always recovers and never
// hurts, and a task that throws on the way (the timeline goes on past it).
TEST_F(FullRunTest, ABattleThatNeverEndsOrAFailingTaskIsReported)
{
    run.beforeRound = [](Monster& monster)
    {
        monster.Hp->SetMax(1000000);
        monster.Hp->SetToMax();
        CurrentRun::Dungeon()->Hero->Hp->SetToMax();
    };
    const scripted::Outcome endless = run.Play(1, HeroClass::warrior, false);
    EXPECT_NE(endless.stuck.find("never ended"), std::string::npos) << endless.stuck;
    EXPECT_EQ(endless.failure, "");
    Timeline::Instance().ClearQueue();

    // A task that throws, and an action that throws, once each in a run that goes on.
    for (const bool isAction : {false, true})
    {
        SCOPED_TRACE(isAction ? "an action" : "a task");
        bool thrown = false;
        run.beforeRound = [&thrown, isAction](Monster&)
        {
            if (std::exchange(thrown, true))
            {
                return;
            }
            const auto fail = [] { throw std::runtime_error("a task that fails"); };
            if (isAction)
            {
                Timeline::Instance().QueueAction(std::make_shared<ActionTask>(fail));
            }
            else
            {
                auto task = std::make_shared<Task>();
                task->SetAction([fail](Task&) { fail(); });
                Timeline::Instance().QueueAction(task);
            }
        };
        const scripted::Outcome failed = run.Play(1, HeroClass::warrior, true);
        EXPECT_NE(failed.failure.find("a task that fails"), std::string::npos) << failed.failure;
        Timeline::Instance().ClearQueue();
    }
    run.beforeRound = nullptr;
}

// The plain warrior with its real numbers, played fairly over a fixed set of seeds: every run
// ends, by victory or by its death in the dungeon it entered last, nothing it meets is missing
// from the catalogue and nothing is left waiting. The share of victories is printed, so that a
// change to the content or the rules shows in it.
void FullRunTest::PlayPlainJourneys(HeroClass heroClass, const char* name, int seeds)
{
    const int SEEDS = seeds;
    int victories = 0;
    int dungeons = 0;
    int uses = 0;
    int flights = 0;
    int companionLevels = 0;
    int formChanges = 0;
    for (std::int32_t seed = 1; seed <= SEEDS; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const scripted::Outcome outcome = run.Play(seed, heroClass, false);
        EXPECT_EQ(outcome.stuck, "");
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.refusedTaps, std::vector<std::string>{}) << "taps the screens refuse";
        EXPECT_TRUE(outcome.missingTiles.empty()) << "a tile it met is missing";
        EXPECT_TRUE(outcome.hasEnded);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
        EXPECT_TRUE(DraftScreen::Open().empty()) << "a choose-one screen is left on show";
        EXPECT_NE(outcome.isVictory, outcome.heroDied);
        if (!outcome.isVictory)
        {
            EXPECT_EQ(outcome.entered.size(),
                      static_cast<std::size_t>(outcome.dungeonsCompleted + 1));
        }
        victories += outcome.isVictory ? 1 : 0;
        dungeons += outcome.dungeonsCompleted;
        uses += outcome.uses;
        flights += outcome.flights;
        companionLevels += outcome.companionLevels;
        formChanges += outcome.formChanges;
        Timeline::Instance().ClearQueue();
    }
    // The player wears, aims and presses what its belt holds, and walks away from a fight the
    // forecast says it loses.
    EXPECT_GT(uses, SEEDS);
    EXPECT_GT(flights, 0);
    // The hunter pays for her companion's levels from its own belt, and the priest changes
    // form; no other hero does either.
    EXPECT_EQ(companionLevels > 0, heroClass == HeroClass::hunter) << companionLevels;
    EXPECT_EQ(formChanges > 0, heroClass == HeroClass::priest) << formChanges;
    const double winRate = static_cast<double>(victories) / SEEDS;
    RecordProperty(std::string(name) + "_win_rate", std::to_string(winRate));
    std::cout << "plain " << name << ": " << victories << " of " << SEEDS << " journeys won, "
              << static_cast<double>(dungeons) / SEEDS << " dungeons cleared a run, "
              << static_cast<double>(uses) / SEEDS << " uses and "
              << static_cast<double>(flights) / SEEDS << " flights, "
              << static_cast<double>(companionLevels) / SEEDS << " companion levels and "
              << static_cast<double>(formChanges) / SEEDS << " form changes a run\n";
}

// Every hero played fairly over the same fifty seeds, each taking the perk it values most, the
// rarest treasure card and what it wants from the shop at every stop between dungeons: every
// run ends cleanly, and each hero's share of victories is printed, so that a change to the
// content, the rules or the player shows in it.
TEST_F(FullRunTest, EveryHeroPlayedFairlyEndsFiftyJourneysAndTakesItsPerks)
{
    constexpr int SEEDS = 50;
    for (const HeroClass heroClass : {HeroClass::warrior, HeroClass::rogue, HeroClass::priest,
                                      HeroClass::mage, HeroClass::necromancer, HeroClass::hunter})
    {
        const std::string name = HeroClassName(heroClass);
        SCOPED_TRACE(name);
        int victories = 0;
        int dungeons = 0;
        int perks = 0;
        int cards = 0;
        int bought = 0;
        std::set<std::string> missing;
        for (std::int32_t seed = 1; seed <= SEEDS; ++seed)
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            const scripted::Outcome outcome = run.Play(seed, heroClass, false);
            EXPECT_EQ(outcome.stuck, "");
            EXPECT_EQ(outcome.failure, "");
            EXPECT_EQ(outcome.refusedTaps, std::vector<std::string>{});
            EXPECT_TRUE(outcome.hasEnded);
            EXPECT_NE(outcome.isVictory, outcome.heroDied);
            EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
            // Each dungeon cleared short of the last one leads to a perk offer, and every offer
            // is answered with a perk the hero did not hold.
            const int cleared = outcome.dungeonsCompleted - (outcome.isVictory ? 1 : 0);
            EXPECT_GE(outcome.perkOffers, cleared);
            EXPECT_EQ(static_cast<int>(outcome.perksTaken.size()), outcome.perkOffers);
            const std::set<std::string> distinct(outcome.perksTaken.begin(),
                                                 outcome.perksTaken.end());
            EXPECT_EQ(distinct.size(), outcome.perksTaken.size()) << "a perk was taken twice";
            // And each such dungeon's treasure adds one card to the deck.
            EXPECT_EQ(static_cast<int>(outcome.treasuresTaken.size()), cleared);
            cards += static_cast<int>(outcome.treasuresTaken.size());
            bought += static_cast<int>(outcome.bought.size());
            missing.insert(outcome.missingTiles.begin(), outcome.missingTiles.end());
            victories += outcome.isVictory ? 1 : 0;
            dungeons += outcome.dungeonsCompleted;
            perks += static_cast<int>(outcome.perksTaken.size());
            Timeline::Instance().ClearQueue();
        }
        std::string unknown;
        for (const std::string& id : missing)
        {
            unknown += " " + id;
        }
        // The gems of the cleared dungeons buy cards at the bar, within the deck's size.
        EXPECT_GT(bought, 0);
        RecordProperty(name + "_win_rate", std::to_string(static_cast<double>(victories) / SEEDS));
        std::cout << name << ": " << victories << " of " << SEEDS << " journeys won, "
                  << static_cast<double>(dungeons) / SEEDS << " dungeons cleared and "
                  << static_cast<double>(perks) / SEEDS << " perks and "
                  << static_cast<double>(cards) / SEEDS << " treasure cards taken and "
                  << static_cast<double>(bought) / SEEDS << " cards bought a run"
                  << (unknown.empty() ? "" : "; unknown tiles:" + unknown) << "\n";
    }
}

TEST_F(FullRunTest, APlainWarriorPlayedFairlyEndsEveryJourneyCleanly)
{
    PlayPlainJourneys(HeroClass::warrior, "warrior", 40);
}

// The hunter fights beside her companion, paying for its levels and aiming and readying its pet
// abilities from its own belt, and the priest changes form when the other form pays; their
// journeys end as cleanly, with nothing left waiting on any channel.
TEST_F(FullRunTest, APlainHunterAndAPlainPriestPlayedFairlyEndEveryJourneyCleanly)
{
    PlayPlainJourneys(HeroClass::hunter, "hunter", 20);
    PlayPlainJourneys(HeroClass::priest, "priest", 20);
}

// The player who thinks each move through on a copy of the run, over the seeds from 1: every
// journey ends cleanly with only taps the screens allow, and the figures are printed. The
// dungeons cleared a run are returned.
double PlayCarefulJourneys(scripted::ScriptedRun& run, HeroClass heroClass, int seeds)
{
    const std::string name = HeroClassName(heroClass);
    run.looksAhead = true;
    int victories = 0;
    int dungeons = 0;
    // Where the journeys that were lost ended.
    std::map<std::string, int> fellIn;
    for (std::int32_t seed = 1; seed <= seeds; ++seed)
    {
        SCOPED_TRACE(name + " seed " + std::to_string(seed));
        const scripted::Outcome outcome = run.Play(seed, heroClass, false);
        EXPECT_EQ(outcome.stuck, "");
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.refusedTaps, std::vector<std::string>{}) << "taps the screens refuse";
        EXPECT_EQ(outcome.trialFailures, std::vector<std::string>{}) << "a move tried broke";
        EXPECT_TRUE(outcome.hasEnded);
        EXPECT_NE(outcome.isVictory, outcome.heroDied);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
        EXPECT_TRUE(DraftScreen::Open().empty()) << "a choose-one screen is left on show";
        victories += outcome.isVictory ? 1 : 0;
        dungeons += outcome.dungeonsCompleted;
        if (!outcome.isVictory && !outcome.entered.empty())
        {
            ++fellIn[outcome.entered.back().first];
        }
        Timeline::Instance().ClearQueue();
    }
    run.looksAhead = false;
    const double perRun = static_cast<double>(dungeons) / seeds;
    std::cout << "careful " << name << ": " << victories << " of " << seeds << " journeys won, "
              << perRun << " dungeons cleared a run; fell in";
    for (const auto& [dungeon, count] : fellIn)
    {
        std::cout << " " << dungeon << " " << count;
    }
    std::cout << "\n";
    return perRun;
}

// The careful player clears more of the journey than the plain one on the same seeds, and
// plays as cleanly: the trials on copies of the run leave nothing behind in the run it plays.
TEST_F(FullRunTest, APlayerWhoThinksEachMoveThroughGoesFurther)
{
    constexpr int SEEDS = 3;
    int plain = 0;
    for (std::int32_t seed = 1; seed <= SEEDS; ++seed)
    {
        plain += run.Play(seed, HeroClass::warrior, false).dungeonsCompleted;
        Timeline::Instance().ClearQueue();
    }
    const double careful = PlayCarefulJourneys(run, HeroClass::warrior, SEEDS);
    EXPECT_GT(careful, static_cast<double>(plain) / SEEDS);
}

// Every hero's figures for the careful player over fifty seeds; long, so run on demand:
//   ninecell_dungeons_tests --gtest_also_run_disabled_tests --gtest_filter='*Careful*'
class CarefulPlayerFigures : public FullRunTest, public ::testing::WithParamInterface<HeroClass>
{
};

TEST_P(CarefulPlayerFigures, OverFiftySeeds)
{
    PlayCarefulJourneys(run, GetParam(), 50);
}

INSTANTIATE_TEST_SUITE_P(DISABLED_EveryHero, CarefulPlayerFigures,
                         ::testing::Values(HeroClass::warrior, HeroClass::rogue, HeroClass::priest,
                                           HeroClass::mage, HeroClass::necromancer,
                                           HeroClass::hunter),
                         [](const ::testing::TestParamInfo<HeroClass>& info)
                         { return HeroClassName(info.param); });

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

// Every hero played twice over the same seeds by the same player: each playing deals the same
// cards, makes the same moves with the same hit points and gold, and reaches the same end.
// Tiles get fresh identifiers each playing, so nothing the game or the player decides may
// depend on them. The fingerprint is every move the player traces with the board it saw, cell
// by cell, each monster with its hit points.
TEST_F(FullRunTest, EveryHeroReplaysTheSameSeedMoveForMove)
{
    std::vector<std::string> moves;
    run.trace = [&moves](const std::string& line)
    {
        std::string board;
        if (const DungeonState* dungeon = CurrentRun::Dungeon();
            dungeon != nullptr && dungeon->Board != nullptr)
        {
            for (const auto& cell : dungeon->Board->Tiles)
            {
                board += " " + (cell != nullptr ? cell->Id : std::string("-"));
                if (const Monster* monster = cell != nullptr ? cell->AsMonster() : nullptr)
                {
                    board += ":" + std::to_string(monster->CurrentHp());
                }
            }
        }
        moves.push_back(line + " |" + board);
    };
    const auto play = [this, &moves](std::int32_t seed, HeroClass heroClass)
    {
        moves.clear();
        const scripted::Outcome outcome = run.Play(seed, heroClass, false);
        Timeline::Instance().ClearQueue();
        moves.push_back("ends after " + std::to_string(outcome.dungeonsCompleted) + " dungeons, " +
                        (outcome.isVictory ? "won" : "lost") + ", " + outcome.stuck +
                        outcome.failure);
        return moves;
    };
    constexpr std::int32_t SEEDS = 10;
    for (const HeroClass heroClass : {HeroClass::warrior, HeroClass::rogue, HeroClass::priest,
                                      HeroClass::mage, HeroClass::necromancer, HeroClass::hunter})
    {
        for (std::int32_t seed = 1; seed <= SEEDS; ++seed)
        {
            SCOPED_TRACE(HeroClassName(heroClass) + " seed " + std::to_string(seed));
            const std::vector<std::string> first = play(seed, heroClass);
            const std::vector<std::string> second = play(seed, heroClass);
            ASSERT_GT(first.size(), 1u) << "the player traced no move";
            // The first move that differs, to show where the playings part.
            const auto parted =
                std::mismatch(first.begin(), first.end(), second.begin(), second.end());
            EXPECT_TRUE(parted.first == first.end() && parted.second == second.end())
                << "move " << (parted.first - first.begin()) << ":\n  "
                << (parted.first != first.end() ? *parted.first : "(none)") << "\n  "
                << (parted.second != second.end() ? *parted.second : "(none)");
        }
    }
    run.trace = nullptr;
}

} // namespace
} // namespace game::testing
