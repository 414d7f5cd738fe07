#pragma once

#include "core/Singleton.h"
#include "engine/Files.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

class SaveData;

// The profile slots: loaded at start-up, created where missing, and the one in use. A slot's
// file that cannot be read is never overwritten by a fresh profile: it is moved aside, the
// backup copy is tried, and the player is told what happened (LoadMessage).
class Storage : public Singleton<Storage>
{
public:
    static constexpr int NUM_SAVE_SLOTS = 1;
    // The run in progress's save file, which the game model writes and reads.
    static constexpr const char* RUN_SAVE_FILE = "current_run.json";

    // Removes the temporary files of interrupted writes, loads every slot, then the run in
    // progress (removing first a backup of the run save left without the file), and checks that the
    // data folder can be written (LoadMessage tells the player when it cannot).
    void Load();
    // A new profile for each slot, not yet saved.
    void CreateDefaultData();
    // Deletes every slot's file and its backup, and the run save; fails when a file could not
    // be deleted.
    engine::FileStatus Nuke();

    // Puts another profile in use (from the cloud or an import). Whatever slot it names, it
    // becomes slot 0's: outside data never picks the file it is saved to.
    void ReplaceActiveSave(std::shared_ptr<SaveData> save);

    // What the player should be told about the last Load, when a profile could not be read;
    // none when all went well. The main menu shows it as an error message. The profile is read
    // before the texts of its language are, so the text is looked up when asked for.
    std::optional<std::string> LoadMessage() const
    {
        return _loadMessage != nullptr ? std::optional<std::string>(*_loadMessage) : std::nullopt;
    }
    void ClearLoadMessage() { _loadMessage = nullptr; }

    // Index = slot.
    std::vector<std::shared_ptr<SaveData>> Saves;
    std::shared_ptr<SaveData> ActiveSave;

private:
    // The run save's backup without the run save itself is what a kill while the run's end
    // deleted the two left behind: it is removed.
    void RemoveOrphanedRunBackup();
    void LoadSlot(int slot);
    void Adopt(int slot, std::shared_ptr<SaveData> save);

    const std::string* _loadMessage = nullptr;
};

} // namespace game
