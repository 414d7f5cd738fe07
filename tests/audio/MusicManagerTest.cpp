#include "audio/MusicManager.h"

#include "audio/Sounds.h"
#include "core/EngineHost.h"
#include "effects/sound/StopBossMusicOnDeath.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "model/Monster.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::EventInstance;
using engine::PlaybackState;
using M = MusicManager;

// The dungeon track's parameters, in the order the start sets them.
const std::vector<std::string> DUNGEON_PARAMETERS = {
    M::PROPERTY_DUNGEON_IS_WON, M::PROPERTY_DUNGEON_IS_LOST, M::PROPERTY_DUNGEON_IN_BATTLE,
    M::PROPERTY_BOSS_APPEARS,   M::PROPERTY_IS_BOSS_DEAD,    M::PROPERTY_BOSS_BATTLE,
    M::PROPERTY_IS_VODUVAVO};

// A run in a dungeon, an engine for the delayed starts and a silent audio system.
class MusicManagerTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        _engine = std::make_unique<engine::Engine>();
        EngineHost::Install(_engine.get());
    }
    void TearDown() override
    {
        EngineHost::Install(nullptr);
        _engine.reset();
        RunFixture::TearDown();
    }

    MusicManager& Music() { return MusicManager::Instance(); }

    // Real time passes for the engine and the mix alike.
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.1)
        {
            _engine->Step(0.1);
            scope.Audio().Update(0.1);
        }
    }

    EventInstance StartDungeon()
    {
        Music().StartDungeonMusic(0.0f);
        Run(0.1);
        return *Music().PrimaryDungeonTrack();
    }

    // The dungeon track's parameters that are set.
    std::vector<std::string> SetParameters()
    {
        std::vector<std::string> set;
        for (const std::string& name : DUNGEON_PARAMETERS)
        {
            if (scope.Parameter(*Music().PrimaryDungeonTrack(), name) == 1.0f)
            {
                set.push_back(name);
            }
        }
        return set;
    }

    std::shared_ptr<Monster> MonsterWithId(const std::string& id, bool isBoss)
    {
        auto monster = testing::MakeTile<Monster>(id);
        monster->IsBoss = isBoss;
        return monster;
    }

    testing::AudioScope scope;

private:
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(MusicManagerTest, DungeonsAlternateTheTwoTracksAndABossDungeonPlaysTheBossTrack)
{
    struct Dungeon
    {
        bool hasBoss;
        std::string expected;
    };
    // The first track of a process is the first of the list as built.
    const std::vector<Dungeon> dungeons = {{false, Sounds::MUSIC_A_DUNGEON},
                                           {true, Sounds::MUSIC_BOSS},
                                           {false, Sounds::MUSIC_A_DUNGEON},
                                           {false, Sounds::MUSIC_B_DUNGEON}};
    for (std::size_t i = 0; i < dungeons.size(); ++i)
    {
        SCOPED_TRACE(i);
        Music().DungeonMusicController.DebugBossTrack(dungeons[i].hasBoss);
        EXPECT_EQ(Music().DungeonMusicController.CurrentTrack(), dungeons[i].expected);
        const EventInstance track = StartDungeon();
        EXPECT_EQ(scope.State(track), PlaybackState::Playing);
        for (const std::string& name : DUNGEON_PARAMETERS)
        {
            EXPECT_EQ(scope.Parameter(track, name), 0.0f) << name;
        }
        // The dungeon's first task moves the turn on.
        Music().DungeonMusicController.NextTrack();
    }
}

TEST_F(MusicManagerTest, ShufflingKeepsBothOrdinaryTracksInTurn)
{
    std::map<std::string, int> played;
    for (int run = 0; run < 20; ++run)
    {
        Music().DungeonMusicController.ShuffleTracks();
        const std::string first = Music().DungeonMusicController.CurrentTrack();
        Music().DungeonMusicController.NextTrack();
        const std::string second = Music().DungeonMusicController.CurrentTrack();
        Music().DungeonMusicController.NextTrack();
        EXPECT_NE(first, second);
        ++played[first];
    }
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(MusicManagerTest, TheDungeonTrackWaitsForItsDelayInRealTime)
{
    Music().StartDungeonMusic(1.0f);
    const EventInstance track = *Music().PrimaryDungeonTrack();
    EngineHost::Get().GetTime().SetTimeScale(0.0);
    Run(0.8);
    EXPECT_EQ(scope.State(track), PlaybackState::Stopped);
    Run(0.4);
    EXPECT_EQ(scope.State(track), PlaybackState::Playing);
}

TEST_F(MusicManagerTest, StartingTheIntroWhileItPlaysOnlyResetsItsEnding)
{
    Music().StopIntroMusic(false);
    EXPECT_FALSE(Music().IntroTrack().has_value()) << "stopping before a start does nothing";

    Music().StartIntroMusic();
    const EventInstance intro = *Music().IntroTrack();
    Run(0.5);
    Music().StopIntroMusic(false);
    EXPECT_EQ(scope.Parameter(intro, M::PROPERTY_MAP_END), 1.0f);
    Music().StartIntroMusic();
    EXPECT_EQ(*Music().IntroTrack(), intro);
    EXPECT_EQ(scope.Parameter(intro, M::PROPERTY_MAP_END), 0.0f);
    EXPECT_EQ(scope.State(intro), PlaybackState::Playing) << "not started again";

    Music().StopIntroMusic(true);
    EXPECT_EQ(scope.State(intro), PlaybackState::Stopped);
    Music().StartIntroMusic();
    EXPECT_EQ(scope.State(intro), PlaybackState::Starting);
}

TEST_F(MusicManagerTest, TheIntroEndingPlaysOutAndStopsTheTrack)
{
    Music().StartIntroMusic();
    const EventInstance intro = *Music().IntroTrack();
    Run(1.0);
    Music().StopIntroMusic(false);
    Run(3.0);
    EXPECT_EQ(scope.State(intro), PlaybackState::Playing) << "the bar, then the cadence";
    Run(10.0);
    EXPECT_EQ(scope.State(intro), PlaybackState::Stopped);
    EXPECT_TRUE(scope.Audio().IsValid(intro)) << "kept for the next start";
}

TEST_F(MusicManagerTest, AFinalBossVictoryKeepsItsFightMusicWhileAnyOtherOnlyLoses)
{
    struct Case
    {
        const char* name;
        const char* killer;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {"final boss",
         M::VODUVAVO_ID,
         {M::PROPERTY_DUNGEON_IS_LOST, M::PROPERTY_DUNGEON_IN_BATTLE, M::PROPERTY_BOSS_APPEARS,
          M::PROPERTY_BOSS_BATTLE, M::PROPERTY_IS_VODUVAVO}},
        {"another monster", "Goblin", {M::PROPERTY_DUNGEON_IS_LOST}},
        {"no killer", nullptr, {M::PROPERTY_DUNGEON_IS_LOST}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartDungeon();
        const auto killer = c.killer != nullptr ? MonsterWithId(c.killer, true) : nullptr;
        Music().SetStateDungeonLoss(killer.get());
        EXPECT_EQ(SetParameters(), c.set);
    }
}

TEST_F(MusicManagerTest, TheBattleOverlayEngagesABossAndClearsTheBossFight)
{
    struct Case
    {
        const char* name;
        bool isBoss;
        std::vector<std::string> duringBattle;
    };
    const Case cases[] = {
        {"boss", true, {M::PROPERTY_DUNGEON_IN_BATTLE, M::PROPERTY_BOSS_BATTLE}},
        {"monster", false, {M::PROPERTY_DUNGEON_IN_BATTLE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartDungeon();
        auto monster = MonsterWithId("Foe", c.isBoss);
        BeginBattle(*monster);
        Music().StartBattleOverlay();
        EXPECT_EQ(SetParameters(), c.duringBattle);
        scope.Audio().SetParameter(*Music().PrimaryDungeonTrack(), M::PROPERTY_IS_VODUVAVO, 1.0f);
        Music().StopBattleOverlay();
        EXPECT_EQ(SetParameters(), std::vector<std::string>{});
    }
}

TEST_F(MusicManagerTest, ABossDeathClearsTheBossSectionsThroughTheDungeonEffect)
{
    StartDungeon();
    Music().StartBossOverlay();
    EXPECT_EQ(SetParameters(), std::vector<std::string>{M::PROPERTY_BOSS_APPEARS});

    MusicManager::StopBossMusicOnDeath effect;
    auto minion = MonsterWithId("Goblin", false);
    effect.OnMonsterDeathAction(minion.get());
    EXPECT_EQ(SetParameters(), std::vector<std::string>{M::PROPERTY_BOSS_APPEARS});
    auto boss = MonsterWithId("King", true);
    effect.OnMonsterDeathAction(boss.get());
    EXPECT_EQ(SetParameters(), std::vector<std::string>{M::PROPERTY_IS_BOSS_DEAD});
}

TEST_F(MusicManagerTest, DungeonOperationsBeforeAnyDungeonDoNothing)
{
    Music().SetStateDungeonVictory();
    Music().SetStateBossDead();
    Music().SetStateDungeonLoss(nullptr);
    Music().StartBossOverlay();
    Music().StartBattleOverlay();
    Music().StopBattleOverlay();
    Music().StopCurrentMusic();
    Music().StopDungeonMusic();
    Music().StopShopMusic(true);
    Music().StopWinMusic();
    Music().StopLossMusic();
    EXPECT_EQ(scope.Audio().InstanceCount(), 0u);
}

TEST_F(MusicManagerTest, AReplacedDungeonTrackHearsNoMoreParameters)
{
    const EventInstance first = StartDungeon();
    const EventInstance second = StartDungeon();
    Music().StartBattleOverlay();
    EXPECT_EQ(scope.Parameter(first, M::PROPERTY_DUNGEON_IN_BATTLE), 0.0f);
    EXPECT_EQ(scope.Parameter(second, M::PROPERTY_DUNGEON_IN_BATTLE), 1.0f);
    Music().StopCurrentMusic();
    EXPECT_EQ(scope.State(second), PlaybackState::Stopping);
}

TEST_F(MusicManagerTest, TheShopMusicEitherFadesOrPlaysItsExit)
{
    struct Case
    {
        const char* name;
        bool immediately;
        PlaybackState rightAfter;
        float exited;
    };
    const Case cases[] = {
        {"at once, with fade-out", true, PlaybackState::Stopping, 0.0f},
        {"with its exit", false, PlaybackState::Playing, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Music().StartShopMusic(0.0f);
        Run(1.0);
        const EventInstance shop = *Music().ShopTrack();
        Music().StopShopMusic(c.immediately);
        EXPECT_EQ(scope.State(shop), c.rightAfter);
        EXPECT_EQ(scope.Parameter(shop, M::PROPERTY_IS_SHOP_EXITED), c.exited);
        Run(8.0);
        EXPECT_FALSE(scope.Audio().IsValid(shop)) << "released either way";
    }
}

TEST_F(MusicManagerTest, TheMusicFollowsTheBattleAndEndsOnAVictory)
{
    const EventInstance track = StartDungeon();
    Run(2.0);
    const float exploring = scope.LoudestOutput(4.0);
    Music().StartBattleOverlay();
    Run(2.0);
    const float fighting = scope.LoudestOutput(4.0);
    EXPECT_GT(exploring, 0.05f);
    EXPECT_GT(fighting, exploring * 1.3f) << "drums and brass come in";

    Music().StopBattleOverlay();
    Music().SetStateDungeonVictory();
    Run(4.0);
    EXPECT_EQ(scope.State(track), PlaybackState::Playing) << "the bar, then the fanfare";
    Run(6.0);
    EXPECT_EQ(scope.State(track), PlaybackState::Stopped);
}

TEST_F(MusicManagerTest, TheWinAndLossMusicStartAndFadeAway)
{
    Music().StartWinMusic();
    Music().StartLossMusic();
    Run(1.0);
    const EventInstance win = Music().WinMusic();
    const EventInstance loss = Music().LossMusic();
    EXPECT_EQ(scope.State(win), PlaybackState::Playing);
    EXPECT_EQ(scope.State(loss), PlaybackState::Playing);
    Music().StopWinMusic();
    Music().StopLossMusic();
    EXPECT_EQ(scope.State(win), PlaybackState::Stopping);
    Run(3.0);
    EXPECT_EQ(scope.Audio().InstanceCount(), 0u);
}

} // namespace
} // namespace game
