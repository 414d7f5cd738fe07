#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine
{

// Looks up an environment variable; none when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Where the folders are looked for. The app fills it from its command line and the process;
// tests fill it by hand.
struct DataFolderSources
{
    // The --data-dir folder, which replaces the per-user data folder.
    std::optional<std::string> dataDirectory;
    std::string executableDirectory;
    // The source tree's assets, the last place the game data is looked for (a build that was
    // never installed).
    std::string sourceAssets;
    EnvironmentLookup environment;
};

// The three folders the game uses: the per-user data folder for saves, the config folder for
// device preferences, and the read-only game data folder. Resolving only decides the paths;
// a folder is created by the first write into it.
class DataFolders
{
public:
    // Per-user data: the --data-dir folder, else $XDG_DATA_HOME/ninecell, else
    // ~/.local/share/ninecell. Config: $XDG_CONFIG_HOME/ninecell, else ~/.config/ninecell (the
    // XDG variables count only when they hold an absolute path). Game data: $NINECELL_ASSETS
    // when set, else the first existing folder of <exe dir>/assets,
    // <exe dir>/../share/ninecell/assets and the source tree's assets.
    static DataFolders Resolve(const DataFolderSources& sources);

    const std::string& UserData() const { return _userData; }
    const std::string& Config() const { return _config; }
    const std::string& GameData() const { return _gameData; }

    // The folder of the running program, or the current folder when it cannot be told.
    static std::string ExecutableDirectory();
    // The process's own environment.
    static std::optional<std::string> ProcessEnvironment(const std::string& name);

private:
    std::string _userData;
    std::string _config;
    std::string _gameData;
};

} // namespace engine
