#pragma once

#include "core/Singleton.h"
#include "engine/Routine.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>
#include <thread>

namespace engine
{
class MainThreadQueue;
}

namespace game
{

class RunSaveTimer;

// The autosave: while a dungeon is played and the profile allows it, a thread of its own wakes
// every AutoSaveFrequencyInSeconds, waits for a battle in progress to end, and starts a
// background save of the run. The thread never reads model objects: while the autosave runs,
// the main thread publishes every frame whether a battle is on, and the save itself takes its
// snapshot on the main thread. Start and Stop are called on the main thread.
class AutosaveManager : public Singleton<AutosaveManager>
{
public:
    static constexpr auto BATTLE_CHECK_INTERVAL = std::chrono::milliseconds(200);
    static constexpr const char* INTERRUPTED_MESSAGE = "auto save thread interrupted: ";

    struct Settings
    {
        bool isEnabled = false;
        int frequencySeconds = 30;
    };

    AutosaveManager();
    // Stops the thread.
    ~AutosaveManager();
    AutosaveManager(const AutosaveManager&) = delete;
    AutosaveManager& operator=(const AutosaveManager&) = delete;

    // With the active profile's IsAutoSaveEnabled and AutoSaveFrequencyInSeconds; nothing
    // without a profile.
    static void Start();
    // Nothing when disabled; otherwise sets the running flag and starts the thread unless one
    // exists (a thread that ended at once for a frequency of 0 or less is kept until Stop).
    static void Start(const Settings& settings);
    // Clears the running flag, interrupts the thread's wait and forgets the thread.
    static void Stop();
    static bool IsRunning();
    static bool HasThread();

private:
    void DoWork(std::stop_token stop, int frequencySeconds, engine::MainThreadQueue& queue,
                std::shared_ptr<RunSaveTimer> timer);
    static engine::Routine PublishBattleState();

    std::atomic<bool> _isRunning{false};
    // Written by the main thread, read by the autosave thread.
    std::atomic<bool> _isBattleOn{false};
    engine::RoutineHandle _publisher;
    std::jthread _thread;
};

} // namespace game
