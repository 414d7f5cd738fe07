#pragma once

#include "engine/Files.h"
#include "engine/json/ObjectMapping.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>

namespace game
{

class CurrentRun;

// How one attempt to save the run ended.
enum class RunSaveOutcome
{
    // Handed to the file layer, which wrote it.
    Written,
    // Handed over, but the file could not be written (the file layer logged why); the file
    // keeps the text it had.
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
// of the run as a JSON tree, the saves, loading and deleting. Everything here runs on the main
// thread, so model objects are never read anywhere else: the waits of a save (for the timeline
// to empty, for a battle to end, for the autosave interval) are routines on the shared host,
// and each snapshot is handed to the platform's one file writer, which prints and writes the
// snapshots one at a time in the order they were taken, so the newest is the file that stays,
// and reads and deletions of the file come after every write asked before them.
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

    // The background save (the autosave, and the save on the way to the main menu): a routine
    // that waits while the timeline has tasks queued (BUSY_CHECKS waits of BUSY_CHECK_INTERVAL
    // in real time, then one more look), snapshots the run and waits for the file to be
    // written; with a timeline already idle the snapshot is taken within the call.
    // thenOnMainThread, when given, is posted to the main thread once the save is over (however
    // it ended, unless it was cancelled). Without an engine (tools) it all happens at once.
    static std::shared_future<RunSaveResult> AsyncSave(Occasion occasion,
                                                       std::function<void()> thenOnMainThread = {});
    // The save on the way to the main menu: the run is on disk before thenOnMainThread (the
    // scene change) runs.
    static std::shared_future<RunSaveResult> SaveAndThen(std::function<void()> thenOnMainThread);
    static int BackgroundSavesInFlight();
    // Ends every background save: one still waiting for its snapshot is cancelled; one whose
    // snapshot was handed over reports its write, which this waits for. Main thread.
    static void StopBackgroundSaves();

    // Reads and installs the saved run. A file that cannot be read (bad JSON, an unknown class
    // or id, a value of the wrong kind) leaves the installed run as it was: the error is logged,
    // the file is moved aside rather than left to be overwritten, and its backup copy is tried.
    // When the backup cannot give the run back either, LoadMessage tells the player.
    static void Load();
    // What the player should be told about a saved run that was lost because it could not be
    // read; none when every load went well since the last ClearLoadMessage. The main menu shows
    // it as an error message. The text is looked up when asked for, in the language of the day.
    static std::optional<std::string> LoadMessage();
    static void ClearLoadMessage();
    // Deletes the save (and its backup), after the writes asked before; the run in memory is
    // never saved again.
    static engine::FileStatus DeleteSave();
    static bool Exists();
    static std::string GetPersistentFilePath();

    // Returns once every snapshot taken so far has been written.
    static void Flush();
};

} // namespace game
