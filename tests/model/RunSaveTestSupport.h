#pragma once

#include "model/RunSaveTimer.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace game
{
class CurrentRun;
class Monster;
class Tile;
} // namespace game

namespace game::testing
{

// A timer stepped by the test: a Sleep blocks until the test has advanced the clock past its
// end (or the sleeper is stopped), and every Sleep is recorded.
class ManualTimer final : public RunSaveTimer
{
public:
    bool Sleep(std::chrono::milliseconds duration, std::stop_token stop) override;

    // Blocks until count Sleep calls have begun.
    void WaitForSleeps(std::size_t count);
    void Advance(std::chrono::milliseconds duration);
    std::vector<std::chrono::milliseconds> Sleeps();

private:
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::chrono::milliseconds _now{0};
    std::vector<std::chrono::milliseconds> _sleeps;
};

// The catalogue a saved run is re-bound to: a few tiles of every kind, two dungeons, a perk
// and the warrior, each built fresh on request.
//   "Sword"    an item, 3 durability, an effect that applies its child at most twice
//   "Fireball" an ability
//   "Rock"     a plain tile
//   "Goblin"   a monster with 12 hit points and two attacks
//   "Wolf"     a minion with 5 hit points
//   "Tough"    a perk with its own effect and processor
//   "Crypt", "Caves"   dungeons
void InstallTestCatalogue();

// A run in the middle of its first dungeon, installed: the run hero and the dungeon hero with
// perks and buffs, a standard journey of two dungeons, run modifiers, a campaign with a dialog,
// run-wide and dungeon-wide effects with
// state of their own, a board with a wounded, buffed goblin at its second attack and a rock, a
// belt with a worn sword, an ability and a minion, both decks, a shop with a bought slot, gold,
// gems and a generator that has already drawn.
void InstallMidDungeonRun();

// The run's JSON without the stamps, for comparing two states of a run.
std::string RunText(CurrentRun& run);

// An engine, a platform layer over a fresh data folder, the test catalogue and a manual timer;
// background saves, the autosave and the writer are stopped on the way out.
class RunSaveFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string DataFile(const std::string& name) const;
    std::optional<std::string> ReadDataFile(const std::string& name) const;
    void WriteDataFile(const std::string& name, const std::string& text) const;
    // Runs the main thread's posted actions until the future is ready.
    template <class T> T Await(std::shared_future<T> future)
    {
        while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        {
            PumpMainThread();
        }
        return future.get();
    }
    void PumpMainThread();

    std::shared_ptr<ManualTimer> timer;

private:
    std::filesystem::path _dataFolder;
};

} // namespace game::testing
