#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/buffs/Corrupted.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/attack/IncreaseBaseAttackForTarget.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/attack/UpdateHeroBaseAttack.h"
#include "effects/items/status/ApplyBuff.h"
#include "effects/items/status/BaseAdjustPoison.h"
#include "effects/items/status/DoubleCorruptionOnTarget.h"
#include "effects/items/status/GainBuffOnAcquire.h"
#include "effects/items/status/PoisonEffect.h"
#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/TileExt.h"
#include "model/buffs/BuffKind.h"
#include "model/buffs/Poison.h"
#include "model/buffs/StealthBuff.h"
#include "rules/ActiveHeroManager.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

class FixedTile final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    explicit FixedTile(std::shared_ptr<Tile> tile) : _tile(std::move(tile)) {}
    std::shared_ptr<Tile> Value() const override { return _tile; }

private:
    std::shared_ptr<Tile> _tile;
};

class BuffEffectTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        monster = Place(MonsterWithHp("Rat", 10), 4);
    }

    int LevelOf(const Unit& unit, const std::string& id)
    {
        const auto buff = unit.Buffs().Find(id);
        return buff != nullptr ? buff->Level() : -1;
    }

    std::shared_ptr<Monster> monster;
    RecordingViews views;
};

TEST_F(BuffEffectTest, ABuffGoesToTheNamedMonsterOrToTheHero)
{
    auto poisonTheRat = std::make_shared<ApplyBuff>(actions::BuffKind<Poison>(), 2, false);
    poisonTheRat->WithTarget(std::make_shared<FixedTile>(monster));
    auto carrier = AbilityWith("Dart", {poisonTheRat});
    poisonTheRat->Apply();
    EXPECT_EQ(LevelOf(*monster, "Poison"), 2);

    auto item = ItemWith("Sword", ItemType::Attack, {});
    auto aimedAtItem = std::make_shared<ApplyBuff>(actions::BuffKind<Poison>(), 0, false);
    auto secondCarrier = AbilityWith("Dart", {aimedAtItem});
    EXPECT_TRUE(aimedAtItem->Apply(item.get()));

    auto heroBuff = std::make_shared<ApplyBuff>(actions::BuffKind<Poison>(), 1, true);
    auto thirdCarrier = AbilityWith("Sip", {heroBuff});
    EXPECT_TRUE(heroBuff->Apply(monster.get()));
    EXPECT_EQ(LevelOf(TheHero(), "Poison"), 1);
    EXPECT_EQ(LevelOf(*monster, "Poison"), 2);
}

TEST_F(BuffEffectTest, EachApplicationMakesAFreshBuff)
{
    auto effect = std::make_shared<ApplyBuff>(actions::BuffKind<Poison>(), 0, false);
    auto other = MonsterWithHp("Bat", 5);
    effect->Apply(monster.get());
    effect->Apply(other.get());
    EXPECT_NE(monster->Buffs().Find("Poison"), other->Buffs().Find("Poison"));
}

TEST_F(BuffEffectTest, CorruptionDoublesAsShown)
{
    auto corruption = std::make_shared<Corrupted>();
    corruption->SetLevel(2);
    monster->Buffs().Set("Corrupted", corruption);
    EXPECT_TRUE(DoubleCorruptionOnTarget().Apply(monster.get()));
    EXPECT_EQ(corruption->Level(), 5);

    auto clean = MonsterWithHp("Bat", 5);
    EXPECT_FALSE(DoubleCorruptionOnTarget().Apply(clean.get()));
    EXPECT_FALSE(clean->Buffs().Contains("Corrupted"));
}

TEST_F(BuffEffectTest, BaseAttackChangesRaiseTheMaximumAndFillToIt)
{
    struct Case
    {
        const char* name;
        int startMax;
        int amount;
        int expectedMax;
        const std::string* sound;
    };
    for (const Case& c : {Case{"a curse lowers it", 3, -1, 2, &Sounds::CURSE_APPEAR},
                          Case{"a gift raises it", 3, 2, 5, &Sounds::INCREASE_BASE_ATK},
                          Case{"no attack stays none", 0, 2, 0, &Sounds::INCREASE_BASE_ATK}})
    {
        SCOPED_TRACE(c.name);
        views.sounds.clear();
        TheHero().Attack = std::make_unique<Stat>(c.startMax);
        TheHero().Attack->Set(0);
        UpdateHeroBaseAttack(c.amount).Apply();
        EXPECT_EQ(TheHero().Attack->Max(), c.expectedMax);
        EXPECT_EQ(TheHero().Attack->Current(), c.startMax == 0 ? 0 : c.expectedMax);
        EXPECT_EQ(views.CountSound(*c.sound), 1);
    }
}

TEST_F(BuffEffectTest, FlexingTwiceRaisesTheAttackByTwo)
{
    TheHero().Attack = std::make_unique<Stat>(1);
    Flex().Apply();
    Flex().Apply();
    EXPECT_EQ(TheHero().Attack->Current(), 3);
    EXPECT_EQ(views.CountSound(Sounds::INCREASE_BASE_ATK), 2);
}

TEST_F(BuffEffectTest, AMinionsFightingCopyIsTheOneRaised)
{
    auto minion = Carry(MakeTile<Minion>("Golem"), 0);
    minion->Attack = 2;
    // The copy the battle sends in, made as every tile copy is.
    auto copy = std::dynamic_pointer_cast<Minion>(TileExt::Clone(minion.get()));
    ASSERT_NE(copy, nullptr);
    ActiveHeroManager::Instance().ActiveUnit = copy.get();
    EXPECT_TRUE(IncreaseBaseAttackForTarget(3).Apply(minion.get()));
    EXPECT_EQ(copy->Attack, 5);
    EXPECT_EQ(minion->Attack, 2);

    ActiveHeroManager::Instance().ActiveUnit = nullptr;
    EXPECT_TRUE(IncreaseBaseAttackForTarget(1).Apply(minion.get()));
    EXPECT_EQ(minion->Attack, 3);
    EXPECT_FALSE(IncreaseBaseAttackForTarget(1).Apply(monster.get()));
}

TEST_F(BuffEffectTest, ThePrintedNumber)
{
    auto number = std::make_shared<SettableNumber>(4);
    struct Case
    {
        const char* name;
        std::shared_ptr<SetPrimaryAttributeValue> effect;
        std::string printed;
    };
    for (const Case& c :
         {Case{"prefixed", std::make_shared<SetPrimaryAttributeValue>(5, "+"), "+5"},
          Case{"plain", std::make_shared<SetPrimaryAttributeValue>(3), "3"},
          Case{"provided", std::make_shared<SetPrimaryAttributeValue>(number, "x"), "x4"},
          Case{"unset", std::make_shared<SetPrimaryAttributeValue>(), "X"}})
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.effect->PrimaryAttributeString(), c.printed);
    }
    auto provided = std::make_shared<SetPrimaryAttributeValue>(number, "");
    number->value = 9;
    EXPECT_EQ(provided->PrimaryAttributeString(), "9");
}

TEST_F(BuffEffectTest, StealthOnAcquireGivesExactlyOneStealthBuff)
{
    auto effect = std::make_shared<GainBuffOnAcquire>(actions::BuffKind<StealthBuff>());
    auto cloak = AbilityWith("Cloak", {effect});
    effect->OnThisTileAcquired();
    int stealth = 0;
    for (const auto& buff : TheHero().SafeBuffList())
    {
        stealth += buff->HasStealth() ? 1 : 0;
    }
    EXPECT_EQ(stealth, 1);
}

TEST_F(BuffEffectTest, PoisonGoesOnTheMonsterSelectedOnTheBoard)
{
    PoisonEffect().Apply();
    EXPECT_FALSE(monster->Buffs().Contains("Poison"));
    TheBoard().SelectedTile = monster.get();
    PoisonEffect().Apply();
    EXPECT_EQ(LevelOf(*monster, "Poison"), 0);
}

TEST_F(BuffEffectTest, PoisonAdjustmentNeverGoesBelowZero)
{
    EXPECT_EQ(BaseAdjustPoison(-5).AdjustPoisonDamage(3, nullptr), 0);
    EXPECT_EQ(BaseAdjustPoison(2).AdjustPoisonDamage(3, nullptr), 5);
}

} // namespace
} // namespace game::testing
