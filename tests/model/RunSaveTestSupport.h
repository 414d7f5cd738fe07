#pragma once

#include "profile/DefaultPlatformClient.h"
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace game
{
class CurrentRun;
class Monster;
class Tile;
} // namespace game

namespace game::testing
{

// What the test asks of the fixture's platform client, which reads it on the writer thread.
class ClientControl
{
public:
    // Every write fails, leaving the file as it was.
    std::atomic<bool> failWrites{false};

    // While held, each write waits on the writer thread before it touches the file, so that the
    // writes asked meanwhile stay queued.
    void Hold();
    void Release();
    void WaitWhileHeld();

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isHeld = false;
};

// The standard client under the test's control.
class ControlledClient final : public DefaultPlatformClient
{
public:
    ControlledClient(std::string dataPath, std::shared_ptr<ClientControl> control);
    engine::FileStatus WriteFile(const std::string& filename, const std::string& contents) override;

private:
    std::shared_ptr<ClientControl> _control;
};

// The catalogue a saved run is re-bound to: a few tiles of every kind, two dungeons, a perk
// and the warrior, each built fresh on request.
//   "Sword"    an item, 3 durability, an effect that applies its child at most twice
//   "Fireball" an ability
//   "Rock"     a plain tile
//   "Goblin"   a monster with 12 hit points and two attacks, the second a blow of 3 and a poison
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

// An engine, a platform layer over a fresh data folder with a client the test controls, and
// the test catalogue; background saves and the autosave are stopped and the writes finished on
// the way out.
class RunSaveFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a new platform layer over the same folder, as the next start of the game does.
    void InstallPlatform();
    std::string DataFile(const std::string& name) const;
    std::optional<std::string> ReadDataFile(const std::string& name) const;
    void WriteDataFile(const std::string& name, const std::string& text) const;
    // Steps frames, with no time passing, until the future is ready.
    template <class T> T Await(std::shared_future<T> future)
    {
        for (int frame = 0;
             future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready; ++frame)
        {
            if (frame == 10000)
            {
                ADD_FAILURE() << "the future never became ready";
                return T{};
            }
            Step(0.0);
        }
        return future.get();
    }

    std::shared_ptr<ClientControl> client = std::make_shared<ClientControl>();

private:
    std::filesystem::path _dataFolder;
};

} // namespace game::testing
