#include "core/Stat.h"
#include "effects/items/trinkets/StoneOfSouls.h"
#include "effects/items/trinkets/VoodooDoll.h"
#include "effects/items/weapons/GreatAxe.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

std::shared_ptr<Effect> RoundTrip(const std::shared_ptr<Effect>& effect)
{
    std::shared_ptr<Effect> loaded;
    engine::FromJsonText(engine::ToJsonText(effect), loaded);
    return loaded;
}

// The state an item builds up in play survives a save and a reload of its effect.
class ItemStateSaveTest : public RunFixture
{
};

TEST_F(ItemStateSaveTest, TheGreatAxesReductionIsKept)
{
    auto axe = MakeTile("GreatAxe");
    auto rule = std::make_shared<GreatAxe>();
    axe->AddEffect(rule);
    Place(axe, 4);
    Monster dead;
    rule->OnMonsterDeath(&dead);
    rule->OnMonsterDeath(&dead);

    const auto loaded = RoundTrip(rule);
    ASSERT_NE(loaded, nullptr);
    loaded->SetTile(axe.get());
    EXPECT_EQ(loaded->ModifyCost(axe.get(), 16), 12);
}

TEST_F(ItemStateSaveTest, TheSpiritStonesStoredHealthIsKept)
{
    TheHero().Hp->Set(7);
    auto stone = MakeTile("SpiritStone");
    auto rule = std::make_shared<StoneOfSouls>();
    stone->AddEffect(rule);
    rule->OnThisTileAcquired();

    const auto loaded = RoundTrip(rule);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->PrimaryAttributeString(), "7");
}

TEST_F(ItemStateSaveTest, TheVoodooDollsLinkComesBackThroughTheMonstersGuid)
{
    auto monster = Place(MakeTile<Monster>("Ogre"), 2);
    auto doll = MakeTile("VoodooDoll");
    auto rule = std::make_shared<VoodooDoll>(4);
    doll->AddEffect(rule);
    rule->Apply(monster.get());

    const auto loaded = RoundTrip(rule);
    ASSERT_NE(loaded, nullptr);
    auto* reloaded = dynamic_cast<VoodooDoll*>(loaded.get());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->LinkedMonster(), nullptr);
    ASSERT_TRUE(loaded->OnGameResumeAction);
    loaded->OnGameResumeAction();
    EXPECT_EQ(reloaded->LinkedMonster(), monster.get());
}

} // namespace
} // namespace game::testing
