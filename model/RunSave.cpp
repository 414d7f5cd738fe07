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
#include "model/SubDungeon.h"
#include "profile/BuildInfo.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace game
{
namespace
{

constexpr const char* STAMP_PATTERN = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

// Set by a load that lost the saved run, until the menu has told the player. Main thread.
const std::string* loadMessage = nullptr;

RunSaveResult Result(RunSaveOutcome outcome, std::string message = {})
{
    return RunSaveResult{outcome, std::move(message)};
}

template <class T> bool IsReady(const std::shared_future<T>& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What the main thread made of a save: a refusal, or a snapshot handed to the file writer.
struct Handover
{
    RunSaveResult refusal;
    std::optional<std::shared_future<FileWriteResult>> written;
    // Why the snapshot could not be printed, set by the writer before it reports the write.
    std::shared_ptr<std::string> printError;

    bool IsHandedOver() const { return written.has_value(); }

    // Once the write is over (this waits for it).
    RunSaveResult Outcome() const
    {
        if (!written.has_value())
        {
            return refusal;
        }
        const FileWriteResult& result = written->get();
        if (!printError->empty())
        {
            return Result(RunSaveOutcome::MappingFailed, *printError);
        }
        if (!result)
        {
            return Result(RunSaveOutcome::WriteFailed, result.file.error);
        }
        return Result(RunSaveOutcome::Written);
    }
};

// Main thread: the gates, the stamps, the snapshot, and the hand-over to the file writer.
Handover SnapshotAndHandOver(std::optional<RunSave::Occasion> occasion)
{
    CurrentRun& run = CurrentRun::Instance();
    if (RunSave::ShouldBlockSave(run))
    {
        return {Result(RunSaveOutcome::Refused, "the run may not be saved now"), {}, {}};
    }
    const DungeonState* dungeon = run.GetDungeonState();
    if (occasion == RunSave::Occasion::Autosave && dungeon != nullptr && dungeon->Battle != nullptr)
    {
        return {Result(RunSaveOutcome::Busy, "a battle is on"), {}, {}};
    }
    RunSave::PreSave(run);
    std::shared_ptr<const engine::JsonTree> tree;
    try
    {
        tree = std::make_shared<const engine::JsonTree>(RunSave::Snapshot(run));
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Could not save the run: ") + error.what());
        return {Result(RunSaveOutcome::MappingFailed, error.what()), {}, {}};
    }
    auto printError = std::make_shared<std::string>();
    // Printed on the writer: a large run's text would cost the frame that took the snapshot.
    std::shared_future<FileWriteResult> written = CurrentPlatform::WriteFile(
        CurrentRun::SAVE_FILE_NAME, std::function<std::string()>(
                                        [tree, printError]
                                        {
                                            try
                                            {
                                                return engine::DumpJson(*tree,
                                                                        engine::JsonLayout::Pretty);
                                            }
                                            catch (const std::exception& error)
                                            {
                                                *printError = error.what();
                                                throw;
                                            }
                                        }));
    return {RunSaveResult{}, std::move(written), std::move(printError)};
}

// One background save, from its start until its result is known. Main thread only.
struct BackgroundSave
{
    std::promise<RunSaveResult> promise;
    std::shared_future<RunSaveResult> result = promise.get_future().share();
    Handover handover;
    bool isSettled = false;

    void Settle(RunSaveResult outcome)
    {
        if (!isSettled)
        {
            isSettled = true;
            promise.set_value(std::move(outcome));
        }
    }
};

// Settles the save however its routine ends. Stopped before the hand-over (by a stop of the
// background saves, or with the routine's host) it is cancelled; stopped after it, it reports
// the write, which the writer performs whatever happens to the routine.
class Settler
{
public:
    explicit Settler(std::shared_ptr<BackgroundSave> save) : _save(std::move(save)) {}
    Settler(const Settler&) = delete;
    Settler& operator=(const Settler&) = delete;
    ~Settler()
    {
        if (_save->isSettled)
        {
            return;
        }
        if (_save->handover.IsHandedOver())
        {
            _save->Settle(_save->handover.Outcome());
            return;
        }
        _save->Settle(Result(RunSaveOutcome::Cancelled, "the save was stopped"));
    }

private:
    std::shared_ptr<BackgroundSave> _save;
};

// The background saves still running, each with its routine.
std::vector<std::pair<engine::RoutineHandle, std::shared_ptr<BackgroundSave>>>& Running()
{
    static std::vector<std::pair<engine::RoutineHandle, std::shared_ptr<BackgroundSave>>> saves;
    std::erase_if(saves, [](const auto& entry) { return entry.second->isSettled; });
    return saves;
}

engine::Routine BackgroundSaveRoutine(RunSave::Occasion occasion,
                                      std::shared_ptr<BackgroundSave> save,
                                      std::function<void()> thenOnMainThread)
{
    Settler settler(save);
    // The queue is looked at once more after the last wait: one that emptied during it is no
    // reason to give up.
    for (int waits = 0; Timeline::Instance().QueuedEventCount() > 0; ++waits)
    {
        if (waits == RunSave::BUSY_CHECKS)
        {
            if (occasion == RunSave::Occasion::Autosave)
            {
                engine::Log::Info("Autosave skipped: tasks stayed queued");
                save->Settle(Result(RunSaveOutcome::Busy, "tasks stayed queued"));
            }
            else
            {
                engine::Log::Warning(
                    "Saving the run on the way to the main menu with tasks queued");
            }
            break;
        }
        co_await engine::WaitRealSeconds(
            std::chrono::duration<double>(RunSave::BUSY_CHECK_INTERVAL).count());
    }
    if (!save->isSettled)
    {
        save->handover = SnapshotAndHandOver(occasion);
        while (save->handover.IsHandedOver() && !IsReady(*save->handover.written))
        {
            co_await engine::NextFrame{};
        }
        save->Settle(save->handover.Outcome());
    }
    if (thenOnMainThread)
    {
        EngineHost::Get().GetMainThreadQueue().Post(std::move(thenOnMainThread));
    }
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
    // The run being replaced ends its dungeon as quitting to the menu does, so that the chosen
    // fighter and the current belt no longer point into it once it is freed.
    if (CurrentRun::HasInstance() && CurrentRun::Dungeon() != nullptr)
    {
        CurrentRun::Instance().SetDungeonState(nullptr);
    }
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

std::shared_future<RunSaveResult> RunSave::AsyncSave(Occasion occasion,
                                                     std::function<void()> thenOnMainThread)
{
    auto save = std::make_shared<BackgroundSave>();
    if (!EngineHost::IsInstalled())
    {
        // No frames to wait in (tools): save at once.
        save->handover = SnapshotAndHandOver(occasion);
        save->Settle(save->handover.Outcome());
        if (thenOnMainThread)
        {
            thenOnMainThread();
        }
        return save->result;
    }
    engine::RoutineHandle routine = CoroutineHandler::Instance().StartRoutine(
        BackgroundSaveRoutine(occasion, save, std::move(thenOnMainThread)));
    if (!save->isSettled)
    {
        Running().emplace_back(routine, save);
    }
    return save->result;
}

std::shared_future<RunSaveResult> RunSave::SaveAndThen(std::function<void()> thenOnMainThread)
{
    return AsyncSave(Occasion::QuitToMenu, std::move(thenOnMainThread));
}

int RunSave::BackgroundSavesInFlight()
{
    return static_cast<int>(Running().size());
}

void RunSave::StopBackgroundSaves()
{
    std::vector<std::pair<engine::RoutineHandle, std::shared_ptr<BackgroundSave>>> saves;
    saves.swap(Running());
    for (auto& [routine, save] : saves)
    {
        routine.Stop();
        // A stop asked while the routine itself runs ends it only at its next wait.
        if (!save->isSettled)
        {
            save->Settle(save->handover.IsHandedOver()
                             ? save->handover.Outcome()
                             : Result(RunSaveOutcome::Cancelled, "the save was stopped"));
        }
    }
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
        loadMessage = &StringResource::Errors::RUN_SAVE_UNREADABLE;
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
        loadMessage = &StringResource::Errors::RUN_SAVE_UNREADABLE;
    }
}

std::optional<std::string> RunSave::LoadMessage()
{
    return loadMessage != nullptr ? std::optional<std::string>(*loadMessage) : std::nullopt;
}

void RunSave::ClearLoadMessage()
{
    loadMessage = nullptr;
}

engine::FileStatus RunSave::DeleteSave()
{
    StopPendingMainThreadSave();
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
    CurrentPlatform::Flush();
}

} // namespace game
