#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{

// The benchmarks make profiles and run histories, which the game writes into the player's data
// folder when nothing else is installed: here every per-user folder of the process is a fresh
// temporary one, set before the benchmark library's main runs and removed at exit, so that a
// benchmark never overwrites a player's saves.
class PrivateDataFolder
{
public:
    PrivateDataFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ninecell-bench-home-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
        {
            std::perror("ninecell_bench: cannot make a private data folder");
            std::exit(1);
        }
        _folder = pattern;
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        {
            setenv(variable, (_folder / variable).c_str(), 1);
        }
    }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;
    ~PrivateDataFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

const PrivateDataFolder PRIVATE_DATA_FOLDER;

} // namespace
