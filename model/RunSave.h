#pragma once

#include "engine/Files.h"
#include "engine/json/ObjectMapping.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <string>

namespace engine
{
class MainThreadQueue;
}

namespace game
{

class CurrentRun;
class RunSaveTimer;

// How one attempt to save the run ended.
enum class RunSaveOutcome
{
    // Handed to the file layer, which wrote it.
    Written,
    // Handed over, but the file could not be written (the file layer logged why).
    WriteFailed,
    // The run may not be saved now: no run, no journey, the tutorial, a dead hero, a won or
    // ended run.
    Refused,
    // The game stayed busy (tasks queued after every check, or a battle on): nothing saved.
    Busy,
    // The run could not be turned into JSON (logged); nothing was written.
    MappingFailed,
    // Stopped before it was handed over (the game is shutting down, or the run ended).
    Cancelled,
};

struct RunSaveResult
{
    RunSaveOutcome outcome = RunSaveOutcome::Cancelled;
    // Why it was not written; empty when it was.
    std::string message;
};

// The run's save file, "current_run.json": when the run may be saved, the stamps, the snapshot
// of the run as a JSON tree on the main thread, the main-thread and background saves, loading
// and deleting. Model objects are read on the main thread only: background saves ask the main
// thread for the snapshot through its action queue and wait. Snapshots are printed and handed
// to the file layer by one writer thread in the order they were taken, so the newest snapshot
// is always the file that stays.
class RunSave
{
public:
    static constexpr auto BUSY_CHECK_INTERVAL = std::chrono::milliseconds(300);
    static constexpr int BUSY_CHECKS = 5;
    static constexpr const char* TUTORIAL_DUNGEON_ID = "VazivTutorial";

    // Why a background save runs. An autosave gives up while the game stays busy and never
    // saves in the middle of a battle; the save on the way to the main menu saves anyway once
    // the waits are over, because whatever it does not save is lost.
    enum class Occasion
    {
        Autosave,
        QuitToMenu,
    };

    // True when the run must not be saved: no run-wide state, no journey, a tutorial journey,
    // the dungeon hero at 0 hit points, a won run, or a run whose save was deleted. Between
    // dungeons the run is saved, so that a quit after rewards, purchases or deck changes loses
    // nothing.
    static bool ShouldBlockSave(const CurrentRun& run);
    // "LastUpdated" (UTC), "VersionInfo" and "CompatibilityVersion".
    static void PreSave(CurrentRun& run);
    // The run as a JSON tree (this stores the generator's state); throws on a mapping failure.
    // Main thread only.
    static engine::JsonTree Snapshot(CurrentRun& run);
    static std::string AsJson(CurrentRun& run);

    // The main-thread save of the installed run, as every profile save asks for it: nothing
    // when the gates refuse; otherwise a routine on the shared host replaces any pending one,
    // waits (unless immediately) for a frame in which no task is queued, then snapshots and
    // hands the snapshot over. With immediately the snapshot is taken within the call.
    static void SaveToFile(bool immediately);
    static bool IsMainThreadSavePending();

    // The background save, run on a thread of its own: waits while the timeline has tasks
    // queued (BUSY_CHECKS waits of BUSY_CHECK_INTERVAL, then one more look), has the main
    // thread snapshot the run through queue, and waits until the file is written. The engine
    // that owns queue must outlive the call.
    static RunSaveResult QuickSave(Occasion occasion, engine::MainThreadQueue& queue,
                                   RunSaveTimer& timer, std::stop_token stop);
    // Starts QuickSave on a new thread. thenOnMainThread, when given, is posted to the main
    // thread once the save is over (however it ended, unless it was cancelled).
    static std::shared_future<RunSaveResult> AsyncSave(Occasion occasion,
                                                       engine::MainThreadQueue& queue,
                                                       std::shared_ptr<RunSaveTimer> timer,
                                                       std::function<void()> thenOnMainThread = {});
    // The save on the way to the main menu, from the main thread: the run is on its way to disk
    // before thenOnMainThread (the scene change) runs.
    static std::shared_future<RunSaveResult> SaveAndThen(std::function<void()> thenOnMainThread);
    static int BackgroundSavesInFlight();
    // Stops every background save and waits for its thread; saves that have not been handed
    // over yet are cancelled. Main thread; call it before the engine goes.
    static void StopBackgroundSaves();

    // Reads and installs the saved run. A file that cannot be read (bad JSON, an unknown class
    // or id, a value of the wrong kind) leaves the installed run as it was: the error is logged,
    // the file is moved aside rather than left to be overwritten, and its backup copy is tried.
    static void Load();
    // Deletes the save (and its backup), after dropping snapshots not yet handed over; the run
    // in memory is never saved again.
    static engine::FileStatus DeleteSave();
    static bool Exists();
    static std::string GetPersistentFilePath();

    // Returns once every snapshot taken so far has been written.
    static void Flush();
    // Stops the background saves, writes what is pending and ends the writer thread. The app
    // calls it when quitting, before the platform layer shuts down.
    static void Shutdown();
};

} // namespace game
