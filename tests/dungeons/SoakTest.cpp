#include "tests/dungeons/SoakPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/TempDataFolder.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>

namespace game::testing
{
namespace
{

// A number from the environment, or the fallback: the soak tool sets them for a long run.
long FromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
    {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
    {
        ADD_FAILURE() << name << " is not a number: " << text;
        return fallback;
    }
    return value;
}

// The dungeons the test plays unless told otherwise.
constexpr int DUNGEONS = 22;
constexpr int SANITIZED_DUNGEONS = 9;

class SoakTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        _dataFolder.emplace();
        player.Install();
    }

    void TearDown() override
    {
        player.Uninstall();
        InstallHeadlessPresenters();
        ResetProcessState();
        _dataFolder.reset();
        EngineFixture::TearDown();
    }

    soak::SoakPlayer player;

private:
    std::optional<TempDataFolder> _dataFolder;
};

// Random play over every hero and mode: no exception, no error line, no run left without a
// legal action or with tasks waiting, every resumed run saves what it was resumed from, and
// every run ends within its action cap. Each failure prints the seed that replays it
// (NINECELL_SOAK_SEED=seed NINECELL_SOAK_DUNGEONS=1).
TEST_F(SoakTest, RandomPlayOverEveryHeroAndModeNeverBreaksTheGame)
{
    const auto seed = static_cast<std::int32_t>(FromEnvironment("NINECELL_SOAK_SEED", 1));
    // Every continue writes and reads the run twice, which is most of what the soak costs; the
    // test's own share stays small, and tools/soak.sh runs the long soaks.
    const int dungeons = static_cast<int>(
        FromEnvironment("NINECELL_SOAK_DUNGEONS", UNDER_SANITIZER ? SANITIZED_DUNGEONS : DUNGEONS));
    if (FromEnvironment("NINECELL_SOAK_VERBOSE", 0) != 0)
    {
        player.beforeRun = [](std::int32_t runSeed, const std::string& setup)
        { std::cerr << "soak run " << runSeed << " (" << setup << ")" << std::endl; };
    }
    if (FromEnvironment("NINECELL_SOAK_VERBOSE", 0) > 1)
    {
        player.beforeAction = [](const std::string& action)
        { std::cerr << "  " << action << std::endl; };
    }
    const auto start = std::chrono::steady_clock::now();
    const soak::Report report = player.Soak(seed, dungeons);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "soak: " << report.runs << " runs, " << report.dungeons << " dungeons, "
              << report.deepRuns << " runs reached a third dungeon, " << report.wins << " won, "
              << report.actions << " actions, " << report.resumes << " continues ("
              << report.resumesInBattle << " in battle, " << report.resumesBetweenDungeons
              << " between dungeons), " << report.cancelledChoices << " choices cancelled, "
              << report.purchases << " cards bought, " << report.rerolls << " rerolls, "
              << report.trashes << " cards trashed; staged " << report.stagedSeeks
              << " Seeks taken (" << report.stagedDrafts << " drafts), " << report.stagedBattles
              << " battles with a board change (" << report.stagedMonsterKinds.size() << " of "
              << report.monsterKindsInCatalogue << " kinds of monster, "
              << report.bossesDealtInBattle << " bosses dealt in battle), in " << seconds << " s, "
              << report.failures.size() << " failures" << std::endl;
    for (const auto& failure : report.failures)
    {
        ADD_FAILURE() << "seed " << failure.runSeed << " (" << failure.setup
                      << "): " << failure.what;
    }
}

} // namespace
} // namespace game::testing
