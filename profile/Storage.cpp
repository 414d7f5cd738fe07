#include "profile/Storage.h"

#include "engine/Log.h"
#include "profile/CurrentPlatform.h"
#include "profile/RunInProgress.h"
#include "profile/SaveData.h"
#include "text/strings/Errors.h"

#include <exception>
#include <utility>

namespace game
{
namespace
{

// The profile in a text, or the reason there is none.
std::unique_ptr<SaveData> ReadProfile(const std::string& text, std::string& problem)
{
    try
    {
        std::unique_ptr<SaveData> save = SaveData::FromJson(text);
        if (!save)
        {
            problem = "it holds no profile";
        }
        return save;
    }
    catch (const std::exception& error)
    {
        problem = error.what();
        return nullptr;
    }
}

} // namespace

void Storage::Load()
{
    _loadMessage = nullptr;
    // Writes killed half-way by an earlier run of the game leave their temporary files behind.
    CurrentPlatform::RemoveStaleTempFiles();
    // The files on disk decide: a list from an earlier load would put its profile first.
    Saves.clear();
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot)
    {
        LoadSlot(slot);
    }
    RemoveOrphanedRunBackup();
    RunInProgress::Load();
    // A game that can never save would otherwise play on and lose everything without a word;
    // this outweighs any message about the profile itself.
    const engine::FileStatus writable = engine::Files::CheckWritable(CurrentPlatform::DataPath());
    if (!writable)
    {
        engine::Log::Error("The data folder cannot be written, so nothing will be saved: " +
                           writable.error);
        _loadMessage = &StringResource::Errors::DATA_FOLDER_NOT_WRITABLE;
    }
}

void Storage::RemoveOrphanedRunBackup()
{
    // The run save and its backup are deleted one after the other when a run ends; a kill
    // between the two leaves the backup of a run that is over. It is never offered again, and
    // must not come back later in place of a newer run's damaged file either.
    if (CurrentPlatform::FileExists(RUN_SAVE_FILE))
    {
        return;
    }
    const std::string backup = CurrentPlatform::BackupPathOf(RUN_SAVE_FILE);
    if (!engine::Files::Exists(backup))
    {
        return;
    }
    const engine::FileStatus removed = engine::Files::Delete(backup);
    if (removed)
    {
        engine::Log::Warning("Removed the backup of a run save deleted when its run ended: " +
                             backup);
    }
    else
    {
        engine::Log::Error("Cannot remove the backup of an ended run: " + removed.error);
    }
}

void Storage::LoadSlot(int slot)
{
    const std::string fileName = SaveData::GetFileName(slot);

    const bool fileExists = CurrentPlatform::FileExists(fileName);
    if (fileExists)
    {
        std::string problem;
        std::unique_ptr<SaveData> save;
        try
        {
            save = ReadProfile(CurrentPlatform::ReadFile(fileName), problem);
        }
        catch (const std::exception& error)
        {
            problem = error.what();
        }
        if (save)
        {
            Adopt(slot, std::move(save));
            engine::Log::Info("Successfully loaded data in slot " + std::to_string(slot));
            return;
        }
        engine::Log::Error("The profile " + fileName + " cannot be read: " + problem);
        if (!CurrentPlatform::MoveAside(fileName).status)
        {
            CurrentPlatform::RefuseWritesTo(fileName);
        }
    }

    const engine::FileText backup = CurrentPlatform::ReadBackupFile(fileName);
    if (backup)
    {
        std::string problem;
        if (std::unique_ptr<SaveData> save = ReadProfile(*backup.text, problem))
        {
            engine::Log::Warning("Restored the profile of slot " + std::to_string(slot) +
                                 " from its backup copy");
            _loadMessage = &StringResource::Errors::PROFILE_RESTORED_FROM_BACKUP;
            std::shared_ptr<SaveData> restored = std::move(save);
            Adopt(slot, restored);
            restored->Save(false);
            return;
        }
        engine::Log::Error("The backup of " + fileName + " cannot be read either: " + problem);
        CurrentPlatform::MoveBackupAside(fileName);
    }

    if (fileExists || backup)
    {
        _loadMessage = &StringResource::Errors::PROFILE_UNREADABLE;
    }
    std::shared_ptr<SaveData> fresh = SaveData::CreateNewSave();
    fresh->SlotIndex = slot;
    fresh->BuildDerivedFields();
    Saves.push_back(fresh);
    fresh->Save(false);
}

void Storage::Adopt(int slot, std::shared_ptr<SaveData> save)
{
    if (save->SlotIndex != slot)
    {
        engine::Log::Warning("The profile of slot " + std::to_string(slot) + " named slot " +
                             std::to_string(save->SlotIndex) + "; it stays in slot " +
                             std::to_string(slot));
        save->SlotIndex = slot;
    }
    Saves.push_back(std::move(save));
}

void Storage::CreateDefaultData()
{
    engine::Log::Info("Creating fresh set of saves");
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot)
    {
        std::shared_ptr<SaveData> save = SaveData::CreateNewSave();
        save->SlotIndex = slot;
        save->BuildDerivedFields();
        Saves.push_back(std::move(save));
    }
}

engine::FileStatus Storage::Nuke()
{
    engine::Log::Info("Nuking all saves");
    engine::FileStatus result = engine::FileStatus::Success();
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot)
    {
        const std::string fileName = SaveData::GetFileName(slot);
        engine::Log::Info("Nuking " + fileName);
        engine::FileStatus deleted = CurrentPlatform::DeleteFile(fileName);
        if (!deleted && result)
        {
            result = std::move(deleted);
        }
    }
    Saves.clear();
    engine::FileStatus runDeleted = RunInProgress::DeleteSave();
    if (!runDeleted && result)
    {
        result = std::move(runDeleted);
    }
    return result;
}

void Storage::ReplaceActiveSave(std::shared_ptr<SaveData> save)
{
    save->SlotIndex = 0;
    if (Saves.empty())
    {
        Saves.push_back(save);
    }
    else
    {
        Saves[0] = save;
    }
    ActiveSave = std::move(save);
}

} // namespace game
