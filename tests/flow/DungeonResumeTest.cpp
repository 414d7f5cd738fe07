#include "effects/abilities/GlobalStatListener.h"
#include "effects/sound/DuckAmbiences.h"
#include "effects/sound/FireAmbience.h"
#include "effects/sound/StopBossMusicOnDeath.h"
#include "model/AutosaveManager.h"
#include "model/RunSave.h"
#include "profile/CurrentPlatform.h"
#include "rules/ResumeGame.h"
#include "tests/flow/DungeonFlowFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <string>

namespace game::testing
{
namespace
{

using flow::FlowWorld;

// How many of each dungeon-wide effect the dungeon holds, as "Name=count " in a fixed order.
std::string DungeonWideEffectCounts()
{
    int fire = 0;
    int duck = 0;
    int boss = 0;
    int gold = 0;
    int stats = 0;
    for (const auto& effect : CurrentRun::Dungeon()->GlobalEffects)
    {
        Effect* e = effect.get();
        fire += dynamic_cast<FireAmbience*>(e) != nullptr ? 1 : 0;
        duck += dynamic_cast<DuckAmbiences*>(e) != nullptr ? 1 : 0;
        boss += dynamic_cast<MusicManager::StopBossMusicOnDeath*>(e) != nullptr ? 1 : 0;
        gold += dynamic_cast<DungeonUtil::GoldSoundOnSpend*>(e) != nullptr ? 1 : 0;
        stats += dynamic_cast<GlobalStatListener*>(e) != nullptr ? 1 : 0;
    }
    return "FireAmbience=" + std::to_string(fire) + " DuckAmbiences=" + std::to_string(duck) +
           " StopBossMusicOnDeath=" + std::to_string(boss) +
           " GoldSoundOnSpend=" + std::to_string(gold) +
           " GlobalStatListener=" + std::to_string(stats);
}

// The run save without the play time and the stamps that saving to the file adds.
std::string SaveWithoutStamps()
{
    std::string json = CurrentRun::Instance().AsJson();
    json =
        std::regex_replace(json, std::regex("\"ElapsedTicks\": -?[0-9]+"), "\"ElapsedTicks\": 0");
    return std::regex_replace(
        json, std::regex("\"(LastUpdated|VersionInfo|CompatibilityVersion)\": \"[^\"]*\""),
        "\"$1\": \"\"");
}

// The flow world over a data folder of its own, so that the run can be saved to its file,
// dropped as a quit does, and continued from the menu.
class DungeonResumeTest : public DungeonFlowFixture
{
protected:
    void SetUp() override
    {
        DungeonFlowFixture::SetUp();
        std::random_device device;
        _dataFolder =
            std::filesystem::temp_directory_path() /
            ("ninecell-flow-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(_dataFolder);
        PlatformSettings settings;
        settings.dataPath = _dataFolder.string();
        CurrentPlatform::Install(std::move(settings));
    }

    void TearDown() override
    {
        AutosaveManager::Stop();
        RunSave::StopBackgroundSaves();
        RunSave::Flush();
        DungeonFlowFixture::TearDown();
        CurrentPlatform::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }

    // Saves the run to its file, drops it as quitting to the menu does, and continues it.
    static void QuitAndContinue()
    {
        CurrentRun::Instance().SaveToFile(true);
        RunSave::Flush();
        AutosaveManager::Stop();
        Timeline::Instance().ClearQueue();
        CurrentRun::ClearDungeonState();
        ResumeGame::Resume();
        FlowWorld::Settle();
    }

private:
    std::filesystem::path _dataFolder;
};

TEST_F(DungeonResumeTest, AContinuedDungeonKeepsOneOfEachDungeonWideEffectAndPlaysOnToItsEnd)
{
    world.StartRun(55);
    // Something in the belt, so that the continued dungeon has a belt to rebuild too.
    for (const auto& cell : Dungeon().Board->SafeNonNullTiles())
    {
        if (cell->AsItem() != nullptr && cell->CanAcquire())
        {
            FlowWorld::Take(cell);
            break;
        }
    }
    ASSERT_NE(Dungeon().Belt->TileAt(0), nullptr);
    const std::string effects = DungeonWideEffectCounts();
    ASSERT_EQ(effects, "FireAmbience=1 DuckAmbiences=1 StopBossMusicOnDeath=1 GoldSoundOnSpend=1 "
                       "GlobalStatListener=1");
    const std::string saved = SaveWithoutStamps();
    const std::string board = BoardIdsNow();
    const std::string deck = DeckIdsNow();

    QuitAndContinue();

    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(DungeonWideEffectCounts(), effects);
    EXPECT_EQ(SaveWithoutStamps(), saved);
    EXPECT_EQ(BoardIdsNow(), board);
    EXPECT_EQ(DeckIdsNow(), deck);
    EXPECT_TRUE(Dungeon().AreInitialTasksCompleted);

    FlowWorld::ClearDungeon();

    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(Meta().DungeonsCompleted, 1);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
}

} // namespace
} // namespace game::testing
