#include "model/UnitDelegate.h"

#include "model/Buff.h"
#include "model/Hero.h"
#include "model/buffs/TempBlockBuff.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;

class LevelledBuff : public Buff
{
public:
    LevelledBuff(std::string id, bool stackable, int level, int bonus) : _bonus(bonus)
    {
        Id = std::move(id);
        IsStackable = stackable;
        SetLevel(level);
    }
    int LevelBonus() const override { return _bonus; }

private:
    int _bonus;
};

class OtherClassBuff final : public Buff
{
};

class UnitDelegateTest : public testing::RunFixture
{
};

struct StackCase
{
    const char* name;
    bool heldStackable;
    int heldLevel;
    int newLevel;
    int newBonus;
    int expectedLevel;
};

TEST_F(UnitDelegateTest, OneBuffPerIdStacksOrDropsByTheHeldBuffsFlag)
{
    const StackCase cases[] = {
        {"stackable onto stackable adds a stack", true, 0, 0, 0, 1},
        {"the new buff's bonus adds too", true, 0, 0, 2, 3},
        {"levels add up", true, 2, 1, 0, 4},
        {"a held buff that does not stack stays as it was", false, 0, 3, 2, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Hero hero;
        auto held = std::make_shared<LevelledBuff>("Test", c.heldStackable, c.heldLevel, 0);
        UnitDelegate::ApplyBuff(held, hero);
        auto incoming = std::make_shared<LevelledBuff>("Test", true, c.newLevel, c.newBonus);
        UnitDelegate::ApplyBuff(incoming, hero);
        ASSERT_EQ(hero.Buffs().Size(), 1u);
        EXPECT_EQ(hero.Buffs().Find("Test"), held);
        EXPECT_EQ(held->Level(), c.expectedLevel);
        EXPECT_EQ(incoming->GetUnit(), c.heldStackable ? &hero : nullptr)
            << "only a stacked buff is attached without being stored";
    }
}

TEST_F(UnitDelegateTest, AFirstBuffGetsItsLevelBonus)
{
    Hero hero;
    auto buff = std::make_shared<LevelledBuff>("Fresh", true, 0, 2);
    UnitDelegate::ApplyBuff(buff, hero);
    EXPECT_EQ(buff->Level(), 2);
    EXPECT_EQ(buff->GetUnit(), &hero);
}

TEST_F(UnitDelegateTest, TemporaryBlockAddsItsLevelsPlainly)
{
    auto held = std::make_shared<TempBlockBuff>();
    held->SetLevel(3);
    UnitDelegate::ApplyBuff(held, TheHero());
    auto more = std::make_shared<TempBlockBuff>();
    more->SetLevel(2);
    UnitDelegate::ApplyBuff(more, TheHero());
    EXPECT_EQ(TheHero().Buffs().Size(), 1u);
    EXPECT_EQ(held->Level(), 5);
    EXPECT_EQ(TheHero().BlockAmount(), 5) << "the dungeon hero's block counts the plain level";
}

TEST_F(UnitDelegateTest, BuffsWithoutAnIdShareOne)
{
    Hero hero;
    auto first = std::make_shared<LevelledBuff>(Buff::NO_ID, false, 0, 0);
    UnitDelegate::ApplyBuff(first, hero);
    UnitDelegate::ApplyBuff(std::make_shared<OtherClassBuff>(), hero);
    EXPECT_EQ(hero.Buffs().Size(), 1u);
    EXPECT_EQ(hero.Buffs().Find(Buff::NO_ID), first);
}

TEST_F(UnitDelegateTest, RemovalGoesByIdAndTellsTheHeldBuff)
{
    struct Watched final : Buff
    {
        explicit Watched(bool* removed) : _removed(removed) { Id = "Watched"; }
        void OnRemoved() override { *_removed = true; }
        bool* _removed;
    };
    Hero hero;
    bool heldRemoved = false;
    bool otherRemoved = false;
    UnitDelegate::ApplyBuff(std::make_shared<Watched>(&heldRemoved), hero);
    Watched other(&otherRemoved);
    UnitDelegate::RemoveBuff(&other, hero.Buffs());
    EXPECT_FALSE(hero.HasBuff("Watched"));
    EXPECT_TRUE(heldRemoved) << "the held buff under the id hears its removal";
    EXPECT_FALSE(otherRemoved);
    UnitDelegate::RemoveBuff(nullptr, hero.Buffs());
}

TEST_F(UnitDelegateTest, AttackWalksSkipBuffsRemovedByAnEarlierOne)
{
    struct Hook final : Buff
    {
        Hook(std::string id, std::vector<std::string>* journal, std::string victim)
            : _journal(journal), _victim(std::move(victim))
        {
            Id = std::move(id);
        }
        void BeforeAttack() override
        {
            _journal->push_back(Id);
            if (!_victim.empty())
            {
                GetUnit()->RemoveBuff(GetUnit()->Buffs().Find(_victim).get());
            }
        }
        std::vector<std::string>* _journal;
        std::string _victim;
    };
    Hero hero;
    hero.ApplyBuff(std::make_shared<Hook>("first", &journal, "second"));
    hero.ApplyBuff(std::make_shared<Hook>("second", &journal, ""));
    hero.ApplyBuff(std::make_shared<Hook>("third", &journal, ""));
    hero.OnBeforeAttack();
    EXPECT_THAT(journal, ElementsAre("first", "third"));
}

} // namespace
} // namespace game
