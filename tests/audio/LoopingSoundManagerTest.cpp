#include "audio/LoopingSoundManager.h"

#include "audio/CombatSnapshot.h"
#include "audio/GameOverWind.h"
#include "audio/Sounds.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using engine::EventInstance;
using engine::PlaybackState;

class LoopingSoundManagerTest : public ::testing::Test
{
protected:
    EventInstance Playing(const std::string& path)
    {
        const EventInstance instance = scope.Audio().CreateInstance(path);
        scope.Audio().Start(instance);
        scope.Mix(0.1);
        return instance;
    }

    testing::AudioScope scope;
};

TEST_F(LoopingSoundManagerTest, ASecondRegistrationUnderOneKeyStopsAndReleasesTheFirst)
{
    const EventInstance first = Playing(Sounds::AMB_FIRE);
    const EventInstance second = Playing(Sounds::AMB_FIRE);
    LoopingSoundManager::AddSound(Sounds::AMB_FIRE, first);
    LoopingSoundManager::AddSound(Sounds::AMB_FIRE, second);

    EXPECT_EQ(LoopingSoundManager::Instance().Registered(Sounds::AMB_FIRE), second);
    EXPECT_EQ(LoopingSoundManager::Instance().Count(), 1u);
    EXPECT_FALSE(scope.Audio().IsValid(first)) << "stopped at once and released";
    EXPECT_EQ(scope.State(second), PlaybackState::Playing);
}

TEST_F(LoopingSoundManagerTest, ReleaseStopsEveryRegisteredSoundAndStartsOverEmpty)
{
    const EventInstance fire = Playing(Sounds::AMB_FIRE);
    const EventInstance wind = Playing(Sounds::AMB_GAMEOVER_WIND);
    LoopingSoundManager::AddSound(Sounds::AMB_FIRE, fire);
    LoopingSoundManager::AddSound(Sounds::AMB_GAMEOVER_WIND, wind);

    LoopingSoundManager::Release();
    EXPECT_FALSE(scope.Audio().IsValid(fire));
    EXPECT_FALSE(scope.Audio().IsValid(wind));
    EXPECT_EQ(LoopingSoundManager::Instance().Count(), 0u);
    EXPECT_FALSE(scope.Audio().IsBusPlaying("bus:/sfx"));

    // An empty manager is only dropped.
    LoopingSoundManager::Release();
    EXPECT_EQ(LoopingSoundManager::Instance().Count(), 0u);
}

TEST_F(LoopingSoundManagerTest, TheCombatSnapshotPlaysOnceHoweverOftenItStarts)
{
    CombatSnapshot::Stop();
    EXPECT_EQ(scope.Audio().InstanceCount(), 0u) << "stopping before a start does nothing";

    CombatSnapshot::Start();
    CombatSnapshot::Start();
    const EventInstance held = CombatSnapshot::Instance().Sound();
    EXPECT_EQ(scope.Audio().InstanceCount(), 1u);
    EXPECT_EQ(LoopingSoundManager::Instance().Registered(Sounds::COMBAT_VIEW_SNAPSHOT), held);
    scope.Mix(1.0);
    EXPECT_LT(*scope.Audio().GetBusGain("bus:/music"), 1.0f) << "the snapshot lowers the music";

    CombatSnapshot::Stop();
    EXPECT_EQ(scope.State(held), PlaybackState::Stopping);
    EXPECT_EQ(CombatSnapshot::Instance().Sound(), held) << "the handle stays stored";
    scope.Mix(1.0);
    EXPECT_FLOAT_EQ(*scope.Audio().GetBusGain("bus:/music"), 1.0f);
    EXPECT_TRUE(scope.Audio().IsValid(held)) << "stopped, not released";
}

TEST_F(LoopingSoundManagerTest, TheGameOverWindIsALoopThatFadesOut)
{
    GameOverWind::Start();
    const EventInstance wind = GameOverWind::Instance().Sound();
    EXPECT_EQ(LoopingSoundManager::Instance().Registered(Sounds::AMB_GAMEOVER_WIND), wind);
    scope.Mix(10.0);
    EXPECT_EQ(scope.State(wind), PlaybackState::Playing);
    GameOverWind::Stop();
    EXPECT_EQ(scope.State(wind), PlaybackState::Stopping);
    scope.Mix(1.0);
    EXPECT_EQ(scope.State(wind), PlaybackState::Stopped);
}

} // namespace
} // namespace game
