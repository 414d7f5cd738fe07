#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game
{

// The run save's entry points as the profile calls them: every profile save also asks for a
// run save, loading the profiles ends by loading the run, and deleting all saves deletes the
// run's. The run save fills these in when it is set up; left empty, nothing is called.
struct RunSaveHooks
{
    static inline std::function<void(bool immediately, const std::optional<std::string>& filePath)>
        SaveToFile;
    static inline std::function<void()> Load;
    static inline std::function<void()> DeleteSave;
};

} // namespace game
