#include "audio/LoopingSoundManager.h"
#include "audio/Sounds.h"
#include "effects/sound/DuckAmbiences.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "effects/sound/FireAmbience.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Poison.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using engine::PlaybackState;
using testing::MakeTile;
using testing::ProfileScope;

constexpr const char* AMBIENCE_BUS = "bus:/sfx/ambience";

// A dungeon whose global effects hold the fire and the ducking, as every dungeon start adds
// them, and a silent audio system.
class AmbienceTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Dungeon().GlobalEffects.push_back(fire);
        Dungeon().GlobalEffects.push_back(duck);
    }

    std::shared_ptr<Monster> MonsterAt(int cell)
    {
        return Place(MakeTile<Monster>("Goblin" + std::to_string(cell)), cell);
    }

    std::shared_ptr<Burn> Ignite(Monster& monster)
    {
        auto burn = std::make_shared<Burn>(2);
        monster.ApplyBuff(burn);
        return burn;
    }

    bool IsFirePlaying() const
    {
        const PlaybackState state = scope.Audio().GetPlaybackState(fire->FireLoop());
        return state == PlaybackState::Starting || state == PlaybackState::Playing;
    }

    float AmbienceGain()
    {
        scope.Mix(1.0);
        return *scope.Audio().GetBusGain(AMBIENCE_BUS);
    }

    mutable testing::AudioScope scope;
    std::shared_ptr<FireAmbience> fire = std::make_shared<FireAmbience>();
    std::shared_ptr<DuckAmbiences> duck = std::make_shared<DuckAmbiences>();
};

TEST_F(AmbienceTest, TheFireBurnsUntilTheLastBurningMonsterStopsBurning)
{
    auto first = MonsterAt(0);
    auto second = MonsterAt(1);
    EXPECT_FALSE(IsFirePlaying());
    Ignite(*first);
    EXPECT_TRUE(IsFirePlaying());
    const auto secondBurn = Ignite(*second);
    scope.Mix(0.5);

    // The dying monster still counts as burned; the other keeps the fire alive.
    fire->OnMonsterDeathAction(first.get());
    EXPECT_TRUE(IsFirePlaying());
    TheBoard().Tiles[0] = nullptr;

    second->RemoveBuff(secondBurn.get());
    EXPECT_FALSE(IsFirePlaying());
    EXPECT_FALSE(scope.Audio().IsValid(fire->FireLoop())) << "stopped and released";
}

TEST_F(AmbienceTest, TheLastBurningMonsterDyingPutsTheFireOut)
{
    auto monster = MonsterAt(0);
    Ignite(*monster);
    fire->OnMonsterDeathAction(monster.get());
    EXPECT_FALSE(IsFirePlaying());
}

TEST_F(AmbienceTest, OnlyABurnLightsTheFireAndASecondBurnKeepsTheSameLoop)
{
    auto monster = MonsterAt(0);
    monster->ApplyBuff(std::make_shared<Poison>(2));
    fire->OnBuffAppliedToMonsterAction(monster.get(), nullptr);
    EXPECT_FALSE(IsFirePlaying());
    Ignite(*monster);
    const engine::EventInstance loop = fire->FireLoop();
    Ignite(*MonsterAt(1));
    EXPECT_EQ(fire->FireLoop(), loop);
    EXPECT_EQ(LoopingSoundManager::Instance().Registered(Sounds::AMB_FIRE), loop);
}

TEST_F(AmbienceTest, ATileSpawningLightsTheFireForABurningMonsterAndOtherwiseChecksIt)
{
    auto burning = MakeTile<Monster>("Imp");
    burning->ApplyBuff(std::make_shared<Burn>(1));
    fire->TileAddedToDungeon(burning.get());
    EXPECT_TRUE(IsFirePlaying());

    // Nothing on the board burns: any other tile arriving puts the fire out.
    fire->TileAddedToDungeon(MakeTile<Item>("Sword").get());
    EXPECT_FALSE(IsFirePlaying());
    fire->TileAddedToDungeon(burning.get());
    fire->TileAddedToDungeon(nullptr);
    EXPECT_FALSE(IsFirePlaying());
}

TEST_F(AmbienceTest, AResumedGameRelightsTheFireOnlyWhenSomethingBurns)
{
    MonsterAt(0);
    fire->OnGameResumeAction();
    EXPECT_FALSE(IsFirePlaying());
    auto monster = MonsterAt(1);
    monster->Buffs().Set("Burn", std::make_shared<Burn>(1));
    fire->OnGameResumeAction();
    EXPECT_TRUE(IsFirePlaying());
}

TEST_F(AmbienceTest, DeathAndLeavingTheSceneSilenceEveryAmbience)
{
    for (const char* moment : {"death", "navigation"})
    {
        SCOPED_TRACE(moment);
        Ignite(*MonsterAt(0));
        duck->TileSelectedOnBoardAction(nullptr);
        ASSERT_TRUE(IsFirePlaying());
        if (std::string(moment) == "death")
        {
            Effect::NotifyPlayerDeath();
        }
        else
        {
            fire->OnSceneNavigationAction();
            duck->OnSceneNavigationAction();
        }
        EXPECT_FALSE(IsFirePlaying());
        EXPECT_FLOAT_EQ(AmbienceGain(), 1.0f);
        TheBoard().Tiles[0] = nullptr;
    }
}

TEST_F(AmbienceTest, SelectingATileDucksTheAmbiencesUnlessItIsABurningMonster)
{
    auto burning = MonsterAt(0);
    Ignite(*burning);
    duck->TileSelectedOnBoardAction(burning.get());
    EXPECT_FLOAT_EQ(AmbienceGain(), 1.0f);

    duck->TileSelectedOnBoardAction(MonsterAt(1).get());
    const engine::EventInstance snapshot = duck->Snapshot();
    EXPECT_LT(AmbienceGain(), 0.5f);
    duck->TileSelectedOnBoardAction(nullptr);
    EXPECT_EQ(duck->Snapshot(), snapshot) << "a second selection keeps the playing snapshot";

    duck->TileUnselectedOnBoardAction(nullptr);
    EXPECT_FLOAT_EQ(AmbienceGain(), 1.0f);
    EXPECT_TRUE(DuckAmbiences::ShouldDuckAmbiences(nullptr));
    EXPECT_FALSE(DuckAmbiences::ShouldDuckAmbiences(burning.get()));
}

TEST_F(AmbienceTest, FastAnimationsRunTheirSnapshotWhileChosenDuringADungeon)
{
    FastAnimationsAmbienceControl control;
    const auto isPlaying = [&]
    { return scope.Audio().GetPlaybackState(control.Snapshot()) == PlaybackState::Starting; };
    {
        ProfileScope normal(ProfileScope::Profile(1.3f, true));
        control.OnDungeonStarted();
        control.OnGameResumeAction();
        EXPECT_FALSE(isPlaying());
    }
    ProfileScope fast(ProfileScope::Profile(10.0f, true));
    control.OnFastAnimationToggled(true);
    EXPECT_TRUE(isPlaying());
    control.OnFastAnimationToggled(false);
    EXPECT_FALSE(isPlaying());
    control.OnDungeonStarted();
    EXPECT_TRUE(isPlaying());
    control.OnDungeonCompletedAction(nullptr);
    EXPECT_FALSE(isPlaying());
    control.OnGameResumeAction();
    EXPECT_TRUE(isPlaying());
    control.OnPlayerDeathAction();
    EXPECT_FALSE(isPlaying());
}

} // namespace
} // namespace game
