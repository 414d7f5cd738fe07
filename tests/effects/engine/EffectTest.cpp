#include "model/Effect.h"

#include "tests/effects/engine/ProbeEffect.h"
#include "tests/effects/engine/RecordingEffect.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::IsEmpty;

class ReasonOfItsOwn final : public Effect
{
public:
    std::string GetCantActivateReason() const override { return "too heavy"; }
    using Effect::GetCantActivateReason;
};

class EffectTest : public RunFixture
{
};

TEST_F(EffectTest, AFreshEffectAnswersNeutrallyAndTellsAbsentCallbacksFromDefaults)
{
    Effect effect;
    auto tile = MakeTile("Any");
    EXPECT_EQ(effect.GetTile(), nullptr);
    EXPECT_EQ(effect.GetCantActivateReason(), "");
    EXPECT_EQ(effect.GetCantActivateReason(tile.get()), "");
    EXPECT_EQ(effect.GetNotSelectableReason(), "");
    EXPECT_TRUE(effect.IsSelectable());
    EXPECT_TRUE(effect.CanBeltTileActivateWhileThisTileOnBoard(tile.get()));
    EXPECT_EQ(effect.ModifyCostFunc(7, tile.get()), 7);
    EXPECT_EQ(effect.AdjustHealthRecoveryFromDiscarding(3, tile.get()), 3);
    EXPECT_TRUE(effect.ValidTargets().empty());
    // Callbacks with a neutral default are set; the others are absent, and callers skip them.
    EXPECT_TRUE(effect.FleeAction && effect.OnParryAction && effect.OnBattleBeginAction &&
                effect.TileAcquiredAction);
    EXPECT_FALSE(effect.OnGoldUpdatedAction || effect.DungeonStartedAction ||
                 effect.OnMonsterDeathAction || effect.ModifyShopCostFunc ||
                 effect.HealthBonusOnAcquire);
}

TEST_F(EffectTest, TheTileFormOfTheRefusalTextAsksTheOverriddenForm)
{
    ReasonOfItsOwn effect;
    auto tile = MakeTile("Any");
    EXPECT_EQ(effect.GetCantActivateReason(tile.get()), "too heavy");
}

TEST_F(EffectTest, PointingAnEffectAtATileDoesNotPutItInTheTilesList)
{
    auto effect = std::make_shared<RecordingEffect>("pointed", &journal);
    auto tile = Place(MakeTile("Board"), 0);
    effect->SetTile(tile.get());
    EXPECT_EQ(effect->GetTile(), tile.get());
    Effect::NotifyPreGravity(&RunProvider());
    EXPECT_THAT(journal, IsEmpty()) << "no attachment and no broadcast reaches it";
}

} // namespace
} // namespace game::testing
