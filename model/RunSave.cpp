#include "model/RunSave.h"

#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/RunSaveTimer.h"
#include "model/SubDungeon.h"
#include "profile/BuildInfo.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace game
{
namespace
{

constexpr const char* STAMP_PATTERN = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
// How often a background save waiting for the main thread's snapshot looks for a stop.
constexpr auto SNAPSHOT_POLL = std::chrono::milliseconds(20);

RunSaveResult Result(RunSaveOutcome outcome, std::string message = {})
{
    return RunSaveResult{outcome, std::move(message)};
}

// Prints snapshots and hands them to the file layer, one at a time, in the order they were
// taken, and reports how each write ended.
class SnapshotWriter
{
public:
    ~SnapshotWriter() { Shutdown(); }

    std::shared_future<RunSaveResult> Enqueue(engine::JsonTree tree)
    {
        std::promise<RunSaveResult> promise;
        std::shared_future<RunSaveResult> written = promise.get_future().share();
        {
            std::lock_guard lock(_mutex);
            if (!_thread.joinable())
            {
                _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
            }
            _jobs.push_back(Job{std::move(tree), std::move(promise)});
        }
        _changed.notify_all();
        return written;
    }

    // Snapshots not yet being written are dropped.
    void DropPending()
    {
        std::deque<Job> dropped;
        {
            std::lock_guard lock(_mutex);
            dropped.swap(_jobs);
        }
        for (Job& job : dropped)
        {
            job.promise.set_value(Result(RunSaveOutcome::Cancelled, "the run's save was deleted"));
        }
        _changed.notify_all();
    }

    void Flush()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _jobs.empty() && !_isWriting; });
    }

    void Shutdown()
    {
        std::jthread thread;
        {
            std::lock_guard lock(_mutex);
            thread = std::move(_thread);
        }
        if (thread.joinable())
        {
            // The thread writes what is queued before it sees the stop.
            thread.request_stop();
            _changed.notify_all();
            thread.join();
        }
    }

private:
    struct Job
    {
        engine::JsonTree tree;
        std::promise<RunSaveResult> promise;
    };

    void Run(std::stop_token stop)
    {
        for (;;)
        {
            Job job;
            {
                std::unique_lock lock(_mutex);
                if (!_changed.wait(lock, stop, [this] { return !_jobs.empty(); }))
                {
                    return;
                }
                job = std::move(_jobs.front());
                _jobs.pop_front();
                _isWriting = true;
            }
            job.promise.set_value(Write(job.tree));
            {
                std::lock_guard lock(_mutex);
                _isWriting = false;
            }
            _changed.notify_all();
        }
    }

    static RunSaveResult Write(const engine::JsonTree& tree)
    {
        std::string text;
        try
        {
            text = engine::DumpJson(tree, engine::JsonLayout::Pretty);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(std::string("Could not save the run: ") + error.what());
            return Result(RunSaveOutcome::MappingFailed, error.what());
        }
        const FileWriteResult written =
            CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, std::move(text)).get();
        if (!written)
        {
            return Result(RunSaveOutcome::WriteFailed, written.file.error);
        }
        return Result(RunSaveOutcome::Written);
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _jobs;
    bool _isWriting = false;
    std::jthread _thread;
};

SnapshotWriter& Writer()
{
    static SnapshotWriter writer;
    return writer;
}

// The threads of the background saves; finished ones are joined when the next one starts.
class BackgroundSaves
{
public:
    ~BackgroundSaves() { StopAll(); }

    std::shared_future<RunSaveResult> Start(std::function<RunSaveResult(std::stop_token)> work)
    {
        auto promise = std::make_shared<std::promise<RunSaveResult>>();
        std::shared_future<RunSaveResult> done = promise->get_future().share();
        auto isDone = std::make_shared<std::atomic<bool>>(false);
        std::vector<Entry> finished;
        {
            std::lock_guard lock(_mutex);
            finished = TakeFinishedLocked();
            _entries.push_back(Entry{
                std::jthread(
                    [work = std::move(work), promise, isDone](std::stop_token stop)
                    {
                        RunSaveResult result;
                        try
                        {
                            result = work(stop);
                        }
                        catch (const std::exception& error)
                        {
                            engine::Log::Error(std::string("The background run save failed: ") +
                                               error.what());
                            result = Result(RunSaveOutcome::MappingFailed, error.what());
                        }
                        promise->set_value(std::move(result));
                        isDone->store(true);
                    }),
                isDone});
        }
        // Joined outside the lock: each has already delivered its result.
        finished.clear();
        return done;
    }

    int InFlight()
    {
        std::lock_guard lock(_mutex);
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                              [](const Entry& entry)
                                              { return !entry.isDone->load(); }));
    }

    void StopAll()
    {
        std::vector<Entry> entries;
        {
            std::lock_guard lock(_mutex);
            entries.swap(_entries);
        }
        for (Entry& entry : entries)
        {
            entry.thread.request_stop();
        }
        // The jthreads join as the list goes.
    }

private:
    struct Entry
    {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> isDone;
    };

    std::vector<Entry> TakeFinishedLocked()
    {
        std::vector<Entry> finished;
        for (auto it = _entries.begin(); it != _entries.end();)
        {
            if (it->isDone->load())
            {
                finished.push_back(std::move(*it));
                it = _entries.erase(it);
            }
            else
            {
                ++it;
            }
        }
        return finished;
    }

    std::mutex _mutex;
    std::vector<Entry> _entries;
};

BackgroundSaves& Saves()
{
    static BackgroundSaves saves;
    return saves;
}

engine::RoutineHandle& PendingMainThreadSave()
{
    static engine::RoutineHandle routine;
    return routine;
}

bool IsTutorialJourney(const GameState& meta)
{
    for (const auto& dungeon : meta.CurrentJourney->Dungeons)
    {
        if (dungeon != nullptr &&
            (dungeon->Id == RunSave::TUTORIAL_DUNGEON_ID || dungeon->IsTutorialDungeon))
        {
            return true;
        }
    }
    return false;
}

// What the main thread gives a save: a refusal, or the write it handed over.
struct Handover
{
    RunSaveResult refusal;
    std::optional<std::shared_future<RunSaveResult>> written;
};

// Main thread: the gates, the stamps, the snapshot, and the hand-over to the writer.
Handover SnapshotAndHandOver(std::optional<RunSave::Occasion> occasion)
{
    CurrentRun& run = CurrentRun::Instance();
    if (RunSave::ShouldBlockSave(run))
    {
        return {Result(RunSaveOutcome::Refused, "the run may not be saved now"), std::nullopt};
    }
    const DungeonState* dungeon = run.GetDungeonState();
    if (occasion == RunSave::Occasion::Autosave && dungeon != nullptr && dungeon->Battle != nullptr)
    {
        return {Result(RunSaveOutcome::Busy, "a battle is on"), std::nullopt};
    }
    RunSave::PreSave(run);
    try
    {
        return {RunSaveResult{}, Writer().Enqueue(RunSave::Snapshot(run))};
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Could not save the run: ") + error.what());
        return {Result(RunSaveOutcome::MappingFailed, error.what()), std::nullopt};
    }
}

engine::Routine MainThreadSave(bool immediately)
{
    while (!immediately && Timeline::Instance().QueuedEventCount() > 0)
    {
        co_await engine::NextFrame{};
    }
    PendingMainThreadSave() = {};
    SnapshotAndHandOver(std::nullopt);
}

void StopPendingMainThreadSave()
{
    engine::RoutineHandle& pending = PendingMainThreadSave();
    if (pending.IsRunning())
    {
        pending.Stop();
    }
    pending = {};
}

std::unique_ptr<CurrentRun> ReadRun(const std::string& text)
{
    std::unique_ptr<CurrentRun> run;
    engine::FromJsonText(text, run);
    return run;
}

void Install(std::unique_ptr<CurrentRun> run)
{
    if (run == nullptr)
    {
        // A file holding null: the next access makes an empty run.
        CurrentRun::ClearInstance();
        return;
    }
    CurrentRun::OverrideInstance(std::move(run));
}

} // namespace

bool RunSave::ShouldBlockSave(const CurrentRun& run)
{
    const GameState* meta = run.GetGameState();
    if (meta == nullptr || meta->HasEnded || meta->CurrentJourney == nullptr)
    {
        return true;
    }
    if (IsTutorialJourney(*meta))
    {
        return true;
    }
    const DungeonState* dungeon = run.GetDungeonState();
    if (dungeon != nullptr && dungeon->Hero != nullptr && dungeon->Hero->GetHp() != nullptr &&
        dungeon->Hero->CurrentHp() == 0)
    {
        return true;
    }
    return meta->IsVictory;
}

void RunSave::PreSave(CurrentRun& run)
{
    run.LastUpdated = engine::DateTime::UtcNow().Format(STAMP_PATTERN);
    std::string version = std::string(engine::Platform::OsName()) + "|" + BuildInfo::BuildNumber() +
                          "|" + BuildInfo::CommitId();
    std::erase(version, ' ');
    run.VersionInfo = std::move(version);
    run.CompatibilityVersion = SaveData::COMPATABILITY_VERSION;
}

engine::JsonTree RunSave::Snapshot(CurrentRun& run)
{
    engine::JsonWriter writer;
    engine::JsonTree tree = writer.Encode(run);
    writer.Finish(tree);
    return tree;
}

std::string RunSave::AsJson(CurrentRun& run)
{
    return engine::DumpJson(Snapshot(run), engine::JsonLayout::Pretty);
}

void RunSave::SaveToFile(bool immediately)
{
    if (ShouldBlockSave(CurrentRun::Instance()))
    {
        return;
    }
    StopPendingMainThreadSave();
    if (!EngineHost::IsInstalled())
    {
        // No frames to wait for (tools): save at once.
        SnapshotAndHandOver(std::nullopt);
        return;
    }
    engine::RoutineHandle started =
        CoroutineHandler::Instance().StartRoutine(MainThreadSave(immediately));
    if (started.IsRunning())
    {
        PendingMainThreadSave() = started;
    }
}

bool RunSave::IsMainThreadSavePending()
{
    return PendingMainThreadSave().IsRunning();
}

RunSaveResult RunSave::QuickSave(Occasion occasion, engine::MainThreadQueue& queue,
                                 RunSaveTimer& timer, std::stop_token stop)
{
    // The queue is looked at once more after the last wait: one that emptied during it is no
    // reason to give up.
    for (int waits = 0; Timeline::Instance().QueuedEventCount() > 0; ++waits)
    {
        if (waits == BUSY_CHECKS)
        {
            if (occasion == Occasion::Autosave)
            {
                engine::Log::Info("Autosave skipped: tasks stayed queued");
                return Result(RunSaveOutcome::Busy, "tasks stayed queued");
            }
            engine::Log::Warning("Saving the run on the way to the main menu with tasks queued");
            break;
        }
        if (!timer.Sleep(BUSY_CHECK_INTERVAL, stop))
        {
            return Result(RunSaveOutcome::Cancelled, "the save was stopped");
        }
    }
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    std::future<Handover> snapshot = queue.Invoke(
        [occasion, cancelled]() -> Handover
        {
            if (cancelled->load())
            {
                return {Result(RunSaveOutcome::Cancelled, "the save was stopped"), std::nullopt};
            }
            return SnapshotAndHandOver(occasion);
        });
    while (snapshot.wait_for(SNAPSHOT_POLL) != std::future_status::ready)
    {
        if (stop.stop_requested())
        {
            cancelled->store(true);
            return Result(RunSaveOutcome::Cancelled, "the save was stopped");
        }
    }
    Handover handover = snapshot.get();
    if (!handover.written.has_value())
    {
        return handover.refusal;
    }
    return handover.written->get();
}

std::shared_future<RunSaveResult> RunSave::AsyncSave(Occasion occasion,
                                                     engine::MainThreadQueue& queue,
                                                     std::shared_ptr<RunSaveTimer> timer,
                                                     std::function<void()> thenOnMainThread)
{
    return Saves().Start(
        [occasion, &queue, timer = std::move(timer),
         then = std::move(thenOnMainThread)](std::stop_token stop)
        {
            RunSaveResult result = QuickSave(occasion, queue, *timer, stop);
            if (then && result.outcome != RunSaveOutcome::Cancelled)
            {
                queue.Post(then);
            }
            return result;
        });
}

std::shared_future<RunSaveResult> RunSave::SaveAndThen(std::function<void()> thenOnMainThread)
{
    return AsyncSave(Occasion::QuitToMenu, EngineHost::Get().GetMainThreadQueue(),
                     RunSaveTimer::Current(), std::move(thenOnMainThread));
}

int RunSave::BackgroundSavesInFlight()
{
    return Saves().InFlight();
}

void RunSave::StopBackgroundSaves()
{
    Saves().StopAll();
}

void RunSave::Load()
{
    const std::string fileName = CurrentRun::SAVE_FILE_NAME;
    if (!CurrentPlatform::FileExists(fileName))
    {
        return;
    }
    try
    {
        Install(ReadRun(CurrentPlatform::ReadFile(fileName)));
        return;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Could not load the saved run: ") + error.what());
    }
    // Kept for the player instead of being overwritten by the next save.
    if (!CurrentPlatform::MoveAside(fileName).status)
    {
        CurrentPlatform::RefuseWritesTo(fileName);
    }
    const engine::FileText backup = CurrentPlatform::ReadBackupFile(fileName);
    if (!backup)
    {
        return;
    }
    try
    {
        Install(ReadRun(*backup.text));
        engine::Log::Warning("Restored the saved run from its backup copy");
        // The file itself comes back, so that the run is offered again next time.
        CurrentPlatform::WriteFile(fileName, *backup.text);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The backup of the saved run cannot be read either: ") +
                           error.what());
        CurrentPlatform::MoveBackupAside(fileName);
    }
}

engine::FileStatus RunSave::DeleteSave()
{
    StopPendingMainThreadSave();
    // A snapshot still on its way would bring the file back after the delete.
    Writer().DropPending();
    Writer().Flush();
    if (CurrentRun::HasInstance())
    {
        if (GameState* meta = CurrentRun::Meta())
        {
            meta->HasEnded = true;
        }
    }
    const std::string fileName = CurrentRun::SAVE_FILE_NAME;
    if (!CurrentPlatform::FileExists(fileName))
    {
        return engine::FileStatus::Success();
    }
    engine::FileStatus deleted = CurrentPlatform::DeleteFile(fileName);
    if (!deleted)
    {
        engine::Log::Error("Could not delete the saved run: " + deleted.error);
    }
    return deleted;
}

bool RunSave::Exists()
{
    return CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME) && CurrentRun::Meta() != nullptr;
}

std::string RunSave::GetPersistentFilePath()
{
    return CurrentPlatform::DataPath() + "/" + CurrentRun::SAVE_FILE_NAME;
}

void RunSave::Flush()
{
    Writer().Flush();
    CurrentPlatform::Flush();
}

void RunSave::Shutdown()
{
    StopBackgroundSaves();
    Writer().Shutdown();
}

} // namespace game
