#pragma once

#include "engine/Files.h"

#include <cstddef>
#include <functional>
#include <string>

namespace game
{

// What a platform offers the game: where and how it keeps files, who the user is, and how
// achievements are shown. File names are plain names ("save0.json"), never paths. File
// operations report failures in their results; Init and GetUserName may throw.
class PlatformClient
{
public:
    // The most a save file (the profile, the run save, the run history) is read with: a long
    // history is a few hundred kilobytes.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{8} << 20;

    virtual ~PlatformClient() = default;

    virtual void Init() = 0;
    // Writes the text as the named file, replacing it whole.
    virtual engine::FileStatus WriteFile(const std::string& filename,
                                         const std::string& contents) = 0;
    // The whole text of the named file; a missing file is an error.
    virtual engine::FileText ReadFile(const std::string& filename) = 0;
    virtual bool FileExists(const std::string& filename) = 0;
    // Removes the file; a missing file is not an error.
    virtual engine::FileStatus DeleteFile(const std::string& filename) = 0;
    // Renames the file to asideName, which must not exist yet: an unreadable save is kept for
    // the player rather than overwritten.
    virtual engine::FileStatus MoveAside(const std::string& filename,
                                         const std::string& asideName) = 0;
    virtual void ReportAchievement(const std::string& id) = 0;
    virtual std::string GetUserName() = 0;
    // Shown when this client failed to start and the standard one took its place.
    virtual std::string FallbackErrorMessage() = 0;
    virtual void Authenticate(std::function<void(bool)> onSuccess) = 0;
    virtual void ShowAchievementUi() = 0;
    virtual void OnInitialLoadComplete() = 0;
};

} // namespace game
