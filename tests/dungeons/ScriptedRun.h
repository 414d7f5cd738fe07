#pragma once

// A whole standard journey played headless with the real catalogue by a simple scripted player:
// it always acts on the first tile of the board, fights every monster with the fight button until
// one of the two falls, takes what the belt has room and gold for, and discards the rest. Shared
// by the dungeon tests and the full-run benchmark, so it holds no test assertions: what went
// wrong is written into the outcome.

#include "content/DungeonDeckBuilder.h"
#include "content/HeroFactory.h"
#include "core/ActionTask.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/Effect.h"
#include "engine/Log.h"
#include "engine/MonotonicClock.h"
#include "engine/Random.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SetupDungeonDeckTask.h"
#include "tests/flow/FlowWorld.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::scripted
{

// How a scripted run ended.
struct Outcome
{
    bool hasEnded = false;
    bool isVictory = false;
    int dungeonsCompleted = 0;
    int battles = 0;
    int actions = 0;
    // The ids of the dungeons the journey drew, in travel order.
    std::vector<std::string> journey;
    // The dungeons entered, in order, each with the size of the deck it was dealt.
    std::vector<std::pair<std::string, int>> entered;
    // The run ended with the dungeon hero dead.
    bool heroDied = false;
    // Empty unless the run stopped short: a battle or the run that never ended, or what was left
    // waiting.
    std::string stuck;
    // Empty unless a task failed or an exception left the game: the first such failure.
    std::string failure;
};

class ScriptedRun
{
public:
    // Frames stepped at most while waiting for the timeline to empty after one press. Long
    // frames: the waits are presentation pauses of tenths of a second.
    static constexpr int SETTLE_FRAME_LIMIT = 600;
    static constexpr double FRAME_SECONDS = 0.1;
    // Presses of the fight button in one battle before the run counts as stuck.
    static constexpr int ROUND_LIMIT = 200;
    // Player actions in the whole run before it counts as stuck.
    static constexpr int ACTION_LIMIT = 3000;
    static constexpr int HARDY_HIT_POINTS = 500;
    static constexpr int HARDY_ATTACK = 25;

    // Runs before every press of the fight button; the harness's own tests use it to make a
    // battle that cannot end or a task that fails.
    std::function<void(Monster& monster)> beforeRound;

    // Needs the engine installed (EngineHost). The content's deck builder deals the dungeons.
    void Install()
    {
        SetupDungeonDeckTask::SetDeckBuilder(&DungeonDeckBuilder::GenerateDeck);
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        auto screen = std::make_unique<flow::GivingUpScreen>(&_replaceSlot);
        ReplaceScreenPresenter::Slot::Install(std::move(screen));
    }

    void Uninstall()
    {
        Timeline::Instance().ClearQueue();
        CurrentRun::ClearDungeonState();
        SetupDungeonDeckTask::SetDeckBuilder({});
        DebounceHelper::Instance().Forget();
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        ReplaceScreenPresenter::Slot::Install(nullptr);
    }

    // A hardy player's hero enters every dungeon with hit points and attack to spare, so the
    // journey is played to its last dungeon whatever the content deals.
    Outcome Play(std::int32_t seed, HeroClass heroClass = HeroClass::warrior, bool isHardy = false)
    {
        _isHardy = isHardy;
        _enteredIndex = -1;
        Outcome outcome;
        // A task that throws is logged and skipped (by the timeline, or by the action task
        // itself), and the run goes on; the outcome still counts it as a failure.
        const engine::EventToken token = engine::Log::Received().Subscribe(
            [&outcome](engine::LogLevel level, const std::string& line)
            {
                // Only those lines touch the outcome: other threads log too.
                const bool isFailure = line.rfind(Timeline::RECOVERY_MESSAGE, 0) == 0 ||
                                       line.rfind(ActionTask::THREW_MESSAGE, 0) == 0;
                if (level == engine::LogLevel::Error && isFailure && outcome.failure.empty())
                {
                    outcome.failure = line;
                }
            });
        try
        {
            PlayRun(seed, heroClass, outcome);
        }
        catch (const std::exception& e)
        {
            outcome.failure = std::string("exception: ") + e.what();
        }
        catch (...)
        {
            outcome.failure = "an exception of unknown type";
        }
        engine::Log::Received().Unsubscribe(token);
        return outcome;
    }

private:
    void PlayRun(std::int32_t seed, HeroClass heroClass, Outcome& outcome)
    {
        StartRun(seed, heroClass, outcome);
        GameState* meta = CurrentRun::Meta();
        if (meta == nullptr || meta->CurrentJourney == nullptr)
        {
            outcome.stuck = "no run started";
            return;
        }
        for (const auto& dungeon : meta->CurrentJourney->Dungeons)
        {
            outcome.journey.push_back(dungeon->Id);
        }
        while (outcome.stuck.empty() && outcome.failure.empty() && !meta->HasEnded)
        {
            if (++outcome.actions > ACTION_LIMIT)
            {
                outcome.stuck = "the run never ended";
                break;
            }
            if (CurrentRun::Dungeon() == nullptr)
            {
                Pause();
                LocationUtil::ContinueToNextLocation();
                Settle(outcome, "travel");
                if (CurrentRun::Dungeon() == nullptr && !meta->HasEnded)
                {
                    outcome.stuck = "travelling started no dungeon";
                }
                continue;
            }
            NoteEntered(outcome);
            PlayFirstTile(outcome);
        }
        outcome.hasEnded = meta->HasEnded;
        outcome.isVictory = meta->IsVictory;
        outcome.dungeonsCompleted = meta->DungeonsCompleted;
        const DungeonState* dungeon = CurrentRun::Dungeon();
        outcome.heroDied =
            dungeon != nullptr && dungeon->Hero != nullptr && dungeon->Hero->CurrentHp() == 0;
    }

    void StartRun(std::int32_t seed, HeroClass heroClass, Outcome& outcome)
    {
        Pause();
        CreateNewRunTask::Execute();
        GameState& meta = *CurrentRun::Meta();
        meta.Seed = seed;
        meta.Rng = engine::Random(seed);
        meta.Hero = HeroFactory::CreateHero(heroClass);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
        Timeline::Instance().QueueAction(std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
        LocationUtil::StartShowMap();
        Settle(outcome, "the run's start");
    }

    void NoteEntered(Outcome& outcome)
    {
        const GameState& meta = *CurrentRun::Meta();
        if (meta.CurrentDungeonIndex == _enteredIndex || meta.CurrentDungeon() == nullptr)
        {
            return;
        }
        _enteredIndex = meta.CurrentDungeonIndex;
        MakeHardy();
        const DungeonState& dungeon = *CurrentRun::Dungeon();
        int dealt = dungeon.DungeonDeck.TotalCount();
        for (const auto& cell : dungeon.Board->Tiles)
        {
            dealt += cell != nullptr ? 1 : 0;
        }
        outcome.entered.emplace_back(meta.CurrentDungeon()->Id, dealt);
    }

    static Board* TheBoard()
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr ? dungeon->Board.get() : nullptr;
    }

    void PlayFirstTile(Outcome& outcome)
    {
        std::shared_ptr<Tile> next;
        for (const auto& cell : TheBoard()->Tiles)
        {
            if (cell != nullptr)
            {
                next = cell;
                break;
            }
        }
        if (next == nullptr)
        {
            outcome.stuck = "a dungeon in progress with an empty board";
            return;
        }
        if (Monster* monster = next->AsMonster())
        {
            Fight(*monster, outcome);
            return;
        }
        Tap(std::make_shared<SelectTileOnBoardTask>(next, TheBoard()));
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon->Belt->FindFirstEmptySlot() >= 0 && next->CanAcquire())
        {
            Tap(std::make_shared<AddTileToBeltFromBoardTask>(next, false));
        }
        else
        {
            Tap(std::make_shared<DiscardItemFromBoardTask>(TheBoard(), next, nullptr, nullptr));
        }
        Settle(outcome, "the tile " + next->Id);
        // A tile the rules keep on the board (it refused both) is discarded next time.
        if (CurrentRun::Dungeon() != nullptr && TheBoard()->IndexOfTile(next.get()) >= 0)
        {
            Tap(std::make_shared<DiscardItemFromBoardTask>(TheBoard(), next, nullptr, nullptr));
            Settle(outcome, "the second discard of " + next->Id);
            if (CurrentRun::Dungeon() != nullptr && TheBoard()->IndexOfTile(next.get()) >= 0)
            {
                outcome.stuck = "the tile " + next->Id + " can be neither taken nor discarded";
            }
        }
    }

    void Fight(Monster& monster, Outcome& outcome)
    {
        ++outcome.battles;
        const std::shared_ptr<Tile> held = monster.shared_from_this();
        Tap(std::make_shared<SelectTileOnBoardTask>(held, TheBoard()));
        Settle(outcome, "entering the battle with " + monster.Id);
        for (int round = 0; outcome.stuck.empty(); ++round)
        {
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon == nullptr || dungeon->Battle == nullptr || CurrentRun::Meta()->HasEnded)
            {
                return;
            }
            if (round >= ROUND_LIMIT)
            {
                outcome.stuck = "the battle with " + monster.Id + " never ended";
                return;
            }
            Pause();
            if (beforeRound)
            {
                beforeRound(monster);
            }
            MonsterViewActions::RightActionSelected(monster);
            Settle(outcome, "a round against " + monster.Id);
        }
    }

    void Tap(std::shared_ptr<Task> task)
    {
        Pause();
        Timeline::Instance().QueueAction(std::move(task));
    }

    // Once, as the hero enters a dungeon: what the dungeon then takes from it stays taken.
    void MakeHardy() const
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (!_isHardy || dungeon == nullptr || dungeon->Hero == nullptr)
        {
            return;
        }
        Hero& hero = *dungeon->Hero;
        if (hero.Hp != nullptr)
        {
            hero.Hp->SetMax(HARDY_HIT_POINTS);
            hero.Hp->SetToMax();
        }
        if (hero.Attack != nullptr && hero.Attack->Max() < HARDY_ATTACK)
        {
            hero.Attack->SetMax(HARDY_ATTACK);
            hero.Attack->SetToMax();
        }
    }

    // The player taking a moment before each press, so presses are never dropped as repeats.
    void Pause() { _clock.Advance(std::chrono::seconds(2)); }

    // Steps until no task has waited on any channel for a while: a monster's death and some
    // presentation pauses run as delayed actions of about a second, outside the timeline.
    static void Settle(Outcome& outcome, const std::string& what)
    {
        constexpr double QUIET_SECONDS = 1.5;
        Timeline& timeline = Timeline::Instance();
        double quiet = 0.0;
        for (int frame = 0; frame < SETTLE_FRAME_LIMIT && quiet < QUIET_SECONDS; ++frame)
        {
            EngineHost::Get().Step(FRAME_SECONDS);
            quiet = timeline.QueuedEventCount() == 0 ? quiet + FRAME_SECONDS : 0.0;
        }
        if (timeline.QueuedEventCount() > 0 && outcome.stuck.empty())
        {
            outcome.stuck = "after " + what + ", " + std::to_string(timeline.QueuedEventCount()) +
                            " tasks still wait";
        }
    }

    engine::ManualClock _clock;
    int _replaceSlot = 0;
    bool _isHardy = false;
    int _enteredIndex = -1;
};

} // namespace game::scripted
