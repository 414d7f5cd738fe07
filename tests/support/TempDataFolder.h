#pragma once

#include <filesystem>

namespace game::testing
{

// A data folder of the test's own, installed as the platform's data path for its lifetime and
// deleted after: a run's end deletes the run save, and tests must not share one.
class TempDataFolder
{
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace game::testing
