/*
 * Works out the paths of the user data, config and game data folders from the given sources and
 * their environment lookup. Resolve fills the three in turn: the first two can fall back through
 * XdgFolder to the home folder, while game data is searched for on disk. A failed search leads to
 * a fallback path, not an error, and no folder is created here.
 */
#include "engine/DataFolders.h"

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace engine
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* APP_FOLDER = "ninecell";

// Treats a variable set to an empty string, and a missing lookup function, as unset, so callers
// need only one test.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const std::string& name)
{
    if (!environment)
    {
        return std::nullopt;
    }
    std::optional<std::string> value = environment(name);
    if (value && value->empty())
    {
        return std::nullopt;
    }
    return value;
}

std::string HomeFolder(const EnvironmentLookup& environment)
{
    if (std::optional<std::string> home = NonEmpty(environment, "HOME"))
    {
        return *home;
    }
    if (std::optional<std::string> profile = NonEmpty(environment, "USERPROFILE"))
    {
        return *profile;
    }
#if !defined(_WIN32)
    // A service started without HOME still has an entry in the user database.
    std::vector<char> buffer(16384);
    // The entry's strings point into buffer, so pw_dir is copied into the returned string before
    // buffer goes away.
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry; a non-null found is what tells that
    // one exists.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] != '\0')
    {
        return found->pw_dir;
    }
#endif
    return ".";
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are to be
// ignored), else the fallback under the home folder.
std::string XdgFolder(const EnvironmentLookup& environment, const std::string& variable,
                      const std::string& homeRelative)
{
    if (std::optional<std::string> value = NonEmpty(environment, variable))
    {
        if (fs::path(*value).is_absolute())
        {
            return (fs::path(*value) / APP_FOLDER).lexically_normal().string();
        }
    }
    // With HOME at /home/user, the XDG_DATA_HOME fallback gives /home/user/.local/share/ninecell.
    return (fs::path(HomeFolder(environment)) / homeRelative / APP_FOLDER)
        .lexically_normal()
        .string();
}

bool IsFolder(const std::string& path)
{
    std::error_code code;
    return fs::is_directory(path, code);
}

std::string ResolveGameData(const DataFolderSources& sources)
{
    if (std::optional<std::string> assets = NonEmpty(sources.environment, "NINECELL_ASSETS"))
    {
        if (!IsFolder(*assets))
        {
            Log::Warning("NINECELL_ASSETS names " + *assets + ", which is not a folder");
        }
        // An explicit override wins even when the folder is missing; the other places are not
        // tried.
        return *assets;
    }
    const fs::path exe(sources.executableDirectory);
    // The order is the priority. Normalising works on the text alone: from /opt/bin, the second
    // entry becomes /opt/share/ninecell/assets.
    std::vector<std::string> candidates = {
        (exe / "assets").lexically_normal().string(),
        (exe / ".." / "share" / APP_FOLDER / "assets").lexically_normal().string(),
    };
    if (!sources.sourceAssets.empty())
    {
        candidates.push_back(fs::path(sources.sourceAssets).lexically_normal().string());
    }
    for (const std::string& candidate : candidates)
    {
        if (IsFolder(candidate))
        {
            return candidate;
        }
    }
    std::string looked;
    for (const std::string& candidate : candidates)
    {
        looked += (looked.empty() ? "" : ", ") + candidate;
    }
    Log::Warning("No game data folder found (looked in " + looked + ")");
    // The first two candidates are always present, so front() is valid; the caller gets a path
    // that may not exist.
    return candidates.front();
}

} // namespace

DataFolders DataFolders::Resolve(const DataFolderSources& sources)
{
    DataFolders folders;
    if (sources.dataDirectory && !sources.dataDirectory->empty())
    {
        folders._userData = fs::path(*sources.dataDirectory).lexically_normal().string();
    }
    else
    {
        folders._userData = XdgFolder(sources.environment, "XDG_DATA_HOME", ".local/share");
    }
    folders._config = XdgFolder(sources.environment, "XDG_CONFIG_HOME", ".config");
    folders._gameData = ResolveGameData(sources);
    return folders;
}

std::string DataFolders::ExecutableDirectory()
{
    std::error_code code;
#if defined(__linux__)
    // Passing an error code keeps an unreadable link from throwing; the current folder is used
    // then.
    const fs::path exe = fs::read_symlink("/proc/self/exe", code);
    if (!code && !exe.empty())
    {
        return exe.parent_path().string();
    }
#endif
    const fs::path current = fs::current_path(code);
    return code ? std::string(".") : current.string();
}

std::optional<std::string> DataFolders::ProcessEnvironment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
    {
        return std::nullopt;
    }
    // Copied, since a later change to the environment may overwrite getenv's storage.
    return std::string(value);
}

} // namespace engine
