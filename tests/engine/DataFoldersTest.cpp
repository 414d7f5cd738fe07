/*
 * Checks how the engine picks its user data, config and game data folders from environment
 * variables, an optional override and the folders that exist on disk. Each case fills a sources
 * structure with a fake environment, resolves it and compares paths. The user and config cases
 * compare paths only, while the game data cases build real folders under a temporary root.
 */
#include "engine/DataFolders.h"

#include "engine/Log.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using engine::DataFolders;
using engine::DataFolderSources;
using enginetest::LogCapture;
using enginetest::TempFolder;

// The lambda holds its own copy of the map, so it stays usable after the caller's argument is
// gone. A name missing from the map gives nullopt, and a stored value is returned unchanged.
engine::EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables)
{
    return [variables](const std::string& name) -> std::optional<std::string>
    {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
}

TEST(DataFoldersTest, UserAndConfigFoldersFollowTheXdgRules)
{
    struct Case
    {
        const char* name;
        std::map<std::string, std::string> environment;
        std::optional<std::string> dataDirectory;
        const char* userData;
        const char* config;
    };
    // An XDG variable replaces the default below HOME only when it holds an absolute path, so
    // "rel/data" falls back to /home/p/.local/share. The program's folder name is appended to
    // either base, but an explicit data folder is taken as it is: /tmp/run-1 stays /tmp/run-1, and
    // the config folder is not affected.
    const Case cases[] = {
        {"HomeDefaults",
         {{"HOME", "/home/p"}},
         std::nullopt,
         "/home/p/.local/share/ninecell",
         "/home/p/.config/ninecell"},
        {"XdgVariables",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CONFIG_HOME", "/xdg/cfg"}},
         std::nullopt,
         "/xdg/data/ninecell",
         "/xdg/cfg/ninecell"},
        {"RelativeXdgIsIgnored",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", "rel"}},
         std::nullopt,
         "/home/p/.local/share/ninecell",
         "/home/p/.config/ninecell"},
        {"EmptyXdgIsIgnored",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}},
         std::nullopt,
         "/home/p/.local/share/ninecell",
         "/home/p/.config/ninecell"},
        {"DataDirReplacesOnlyTheUserFolder",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/xdg/data"}},
         "/tmp/run-1",
         "/tmp/run-1",
         "/home/p/.config/ninecell"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DataFolderSources sources;
        sources.environment = FakeEnvironment(c.environment);
        sources.dataDirectory = c.dataDirectory;
        sources.executableDirectory = "/nowhere/bin";
        // No game data is laid out for these cases, so messages about it may be logged; they do
        // not matter to this test.
        LogCapture quiet;
        const DataFolders folders = DataFolders::Resolve(sources);
        EXPECT_EQ(folders.UserData(), c.userData);
        EXPECT_EQ(folders.Config(), c.config);
    }
}

// Lays out an install: <root>/bin holds the program, and each named folder is created.
TEST(DataFoldersTest, GameDataIsTheFirstFolderFoundInOrder)
{
    struct Case
    {
        const char* name;
        // Paths relative to the temporary root, as is the expected result below.
        std::vector<std::string> existing;
        bool setVariable;
        const char* expected;
    };
    // From the second case on, each one leaves out the winner of the case before it, so the next
    // place in the order has to be found: beside the program, then the install prefix, then the
    // source tree.
    const Case cases[] = {
        {"VariableWinsOverEverything", {"bin/assets", "env-assets"}, true, "env-assets"},
        {"BesideTheProgram",
         {"bin/assets", "share/ninecell/assets", "src/assets"},
         false,
         "bin/assets"},
        {"InstallPrefix", {"share/ninecell/assets", "src/assets"}, false, "share/ninecell/assets"},
        {"SourceTree", {"src/assets"}, false, "src/assets"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new root for each case, so folders made for one cannot be found by the next.
        TempFolder root;
        for (const std::string& folder : c.existing)
        {
            fs::create_directories(root.Path() / folder);
        }
        std::map<std::string, std::string> environment{{"HOME", "/home/p"}};
        if (c.setVariable)
        {
            environment["NINECELL_ASSETS"] = root / "env-assets";
        }
        DataFolderSources sources;
        sources.environment = FakeEnvironment(environment);
        // The install prefix is found from here: share/ninecell/assets lies beside bin, one level
        // above the program.
        sources.executableDirectory = root / "bin";
        sources.sourceAssets = root / "src/assets";
        EXPECT_EQ(DataFolders::Resolve(sources).GameData(), root / c.expected);
    }
}

TEST(DataFoldersTest, MissingGameDataIsReported)
{
    TempFolder root;
    DataFolderSources sources;
    sources.environment = FakeEnvironment({{"HOME", "/home/p"}});
    // This folder and the source folder below are named but never created, so every place searched
    // comes up empty.
    sources.executableDirectory = root / "bin";
    sources.sourceAssets = root / "src/assets";
    LogCapture log;
    // The result is ignored on purpose. Missing game data must end in a warning, not in an
    // exception that would fail the test here.
    DataFolders::Resolve(sources);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No game data folder"));
}

} // namespace
