#pragma once

#include "engine/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace game
{

// The run in progress as the profile's storage sees it: written with every profile save, read
// with the saves and deleted with them. The run installs these at start-up (tests too); until
// then there is no run to write, read or delete.
class RunInProgress
{
public:
    struct Operations
    {
        std::function<void(bool immediately, const std::optional<std::string>& filePath)> save;
        std::function<void()> load;
        std::function<engine::FileStatus()> deleteSave;
    };

    static void Install(Operations operations);

    static void Save(bool immediately, const std::optional<std::string>& filePath);
    static void Load();
    // A success when there is no run to delete.
    static engine::FileStatus DeleteSave();
};

} // namespace game
