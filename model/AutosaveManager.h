#pragma once

#include "core/Singleton.h"
#include "engine/Routine.h"

#include <chrono>

namespace game
{

// The autosave: while a dungeon is played and the profile allows it, a routine on the shared
// host waits AutoSaveFrequencyInSeconds of real time, waits for a battle in progress to end,
// and starts a background save of the run, again and again until stopped. It runs on the main
// thread like the save itself, so it reads the battle state directly.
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

    AutosaveManager() = default;
    // Stops the loop.
    ~AutosaveManager();
    AutosaveManager(const AutosaveManager&) = delete;
    AutosaveManager& operator=(const AutosaveManager&) = delete;

    // With the active profile's IsAutoSaveEnabled and AutoSaveFrequencyInSeconds; nothing
    // without a profile.
    static void Start();
    // Nothing when disabled; otherwise sets the running flag and starts the loop unless one
    // exists (a frequency of 0 or less starts none, but counts as a loop until Stop).
    static void Start(const Settings& settings);
    // Clears the running flag and ends the loop; stopped during the long wait it says so.
    static void Stop();
    static bool IsRunning();
    static bool HasLoop();

private:
    enum class Wait
    {
        None,
        Interval,
        Battle,
    };

    static engine::Routine Loop(int frequencySeconds);

    bool _isRunning = false;
    bool _hasIdleLoop = false;
    Wait _wait = Wait::None;
    engine::RoutineHandle _loop;
};

} // namespace game
