#include "model/Hero.h"

#include "audio/GameBanks.h"
#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "effects/base/TargetedEffect.h"
#include "model/Ability.h"
#include "model/Buff.h"
#include "model/Item.h"
#include "model/Processor.h"
#include "model/buffs/Frozen.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/PlayerDeathTask.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SoundProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using testing::MakeTile;
using testing::SoundProbe;
using testing::SpyEffect;

// A buff that writes what it hears into the journal and may heal its unit when hurt.
class JournalBuff final : public Buff
{
public:
    JournalBuff(std::string id, std::vector<std::string>* journal) : _journal(journal)
    {
        Id = std::move(id);
    }

    void AfterTakeDamage(int damage) override
    {
        _journal->push_back(Id + ".afterTakeDamage" + std::to_string(damage));
        if (healOnDamage > 0 && GetUnit() != nullptr)
        {
            GetUnit()->UpdateHp(healOnDamage);
        }
    }

    int healOnDamage = 0;

private:
    std::vector<std::string>* _journal;
};

class JournalProcessor final : public Processor
{
public:
    explicit JournalProcessor(std::vector<std::string>* journal) : _journal(journal) {}
    void OnPlayerTakeDamage(Hero*) override { _journal->push_back("processor.playerTakeDamage"); }

private:
    std::vector<std::string>* _journal;
};

// Holds the main channel so that queued tasks stay countable.
class BlockingTask final : public Task
{
public:
    void Play() override {}
};

class HeroTest : public testing::RunFixture
{
protected:
    std::shared_ptr<SpyEffect> Spy(const std::string& name)
    {
        return std::make_shared<SpyEffect>(name, &journal);
    }
};

TEST_F(HeroTest, DamageListenersHearTheSameAmountInAFixedOrder)
{
    TheHero().ApplyBuff(std::make_shared<JournalBuff>("buff", &journal));
    Carry(MakeTile<Item>("Shield"), 1)->AddEffect(Spy("belt"));
    GivePerk(Spy("perk"));
    Meta().AddGlobalEffect(Spy("run"));
    Dungeon().GlobalEffects.push_back(Spy("dungeon"));
    ProcessorPipeline::Instance().AddProcessor(std::make_shared<JournalProcessor>(&journal));
    journal.clear();

    TheHero().TakeDamage(20, false);

    EXPECT_THAT(journal, ElementsAre("belt.fatal", "perk.fatal", "buff.afterTakeDamage20",
                                     "belt.damage20", "perk.damage20", "run.damage20",
                                     "dungeon.damage20", "processor.playerTakeDamage"));
    EXPECT_EQ(TheHero().CurrentHp(), 0);
}

TEST_F(HeroTest, DamageShortOfDeathRaisesNoFatalDamage)
{
    Carry(MakeTile<Item>("Shield"), 0)->AddEffect(Spy("belt"));
    TheHero().TakeDamage(5, true);
    EXPECT_THAT(journal, ElementsAre("belt.attached", "belt.damage5"));
    EXPECT_EQ(TheHero().CurrentHp(), 15);
}

// The death voice: a one-shot for every hero, the shadow form's instance for a priest who holds
// the "Queen" perk; none when a listener heals the blow away first.
TEST_F(HeroTest, AFatalBlowPlaysTheHerosDeathVoice)
{
    struct Case
    {
        const char* name;
        HeroClass heroClass;
        const char* perk;
        int healOnDamage;
        bool isOneShot;
        bool isQueenInstance;
    };
    for (const Case& c :
         {Case{"warrior", HeroClass::warrior, "", 0, true, false},
          Case{"priest", HeroClass::priest, "Priestess", 0, true, false},
          Case{"shadow priest", HeroClass::priest, "Queen", 0, false, true},
          Case{"warrior with the perk", HeroClass::warrior, "Queen", 0, true, false},
          Case{"saved by a buff", HeroClass::priest, "Queen", 3, false, false}})
    {
        SCOPED_TRACE(c.name);
        SoundProbe probe({Sounds::VADI_VO_DEATH});
        TheHero().Hp->SetToMax();
        TheHero().HeroClass = c.heroClass;
        TheHero().DeathVo = Sounds::VADI_VO_DEATH;
        TheHero().Perks.clear();
        GivePerk(nullptr, c.perk);
        auto buff = std::make_shared<JournalBuff>("saver", &journal);
        buff->healOnDamage = c.healOnDamage;
        TheHero().ApplyBuff(buff);

        TheHero().TakeDamage(25, false);

        const auto queen =
            probe.RegisteredParameter(Sounds::VADI_VO_DEATH, GameBanks::VADI_QUEEN_PARAMETER);
        EXPECT_EQ(probe.Sounded(Sounds::VADI_VO_DEATH), c.isOneShot || c.isQueenInstance);
        EXPECT_EQ(queen.has_value(), c.isQueenInstance);
        if (queen.has_value())
        {
            EXPECT_EQ(*queen, 1.0f);
        }
        TheHero().RemoveBuff(buff.get());
    }
}

TEST_F(HeroTest, DeathIsQueuedOnceWhateverTheCalls)
{
    Timeline::Instance().QueueAction(std::make_shared<BlockingTask>());
    TheHero().OnDeath();
    TheHero().OnDeath();
    EXPECT_EQ(Timeline::Instance().QueuedEventCount<PlayerDeathTask>(), 1);
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

TEST_F(HeroTest, UpdateHpAnswersTheAmountAskedNotTheChange)
{
    TheHero().Hp->Set(18);
    EXPECT_EQ(TheHero().UpdateHp(5), 5);
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

TEST_F(HeroTest, MaxHpCountsTheBeltTilesBonus)
{
    auto amulet = Carry(MakeTile<Item>("Amulet"), 3);
    auto bonus = Spy("bonus");
    bonus->maxHp = 4;
    amulet->AddEffect(bonus);
    EXPECT_EQ(TheHero().MaxHp(), 24);
    EXPECT_FALSE(TheHero().IsFullHealth());
}

TEST_F(HeroTest, OnlyAPiercingTileWithoutATargetMakesTheAttackPierce)
{
    auto spell = Carry(MakeTile<Ability>("Lance"), 0);
    auto pierce = Spy("pierce");
    pierce->ignoresArmor = true;
    spell->AddEffect(pierce);
    spell->AddEffect(std::make_shared<TargetedEffect>());
    TheBelt().SelectTile(spell, true);
    EXPECT_FALSE(TheHero().HasPiercingAttack());

    auto spear = Carry(MakeTile<Item>("Spear"), 1);
    auto spearPierce = Spy("spearPierce");
    spearPierce->ignoresArmor = true;
    spear->AddEffect(spearPierce);
    EXPECT_FALSE(TheHero().HasPiercingAttack()) << "an unselected weapon does not count";
    TheBelt().SelectTile(spear, true);
    EXPECT_TRUE(TheHero().HasPiercingAttack());
}

TEST_F(HeroTest, BlockIsTheEquippedArmourAndBuffsTimesTheArmourFactors)
{
    struct ArmorBuff final : Buff
    {
        ArmorBuff(std::string id, int block, float factor) : _block(block), _factor(factor)
        {
            Id = std::move(id);
        }
        int BlockAdded() const override { return _block; }
        float ArmorMultiplier() const override { return _factor; }
        int _block;
        float _factor;
    };
    auto shield = Carry(MakeTile<Item>("Shield"), 0);
    auto block = Spy("block");
    block->block = 3;
    shield->AddEffect(block);
    EXPECT_EQ(TheHero().BlockAmount(), 0) << "armour counts only while selected";
    TheBelt().SelectTile(shield, true);
    TheHero().ApplyBuff(std::make_shared<ArmorBuff>("plating", 2, 1.5f));
    EXPECT_EQ(TheHero().BlockAmount(), 8) << "(3 + 2) * 1.5 rounded up";
}

TEST_F(HeroTest, AnnouncementsFollowEvenADroppedOrMissingBuff)
{
    int applied = 0;
    int removed = 0;
    int frozen = 0;
    TheHero().BuffApplied.Subscribe([&](Buff*) { ++applied; });
    TheHero().BuffRemoved.Subscribe([&](Buff*) { ++removed; });
    auto listener = Spy("listener");
    listener->OnFrozen = [&](Unit*) { ++frozen; };
    Dungeon().GlobalEffects.push_back(listener);

    auto held = std::make_shared<Frozen>();
    TheHero().ApplyBuff(held);
    TheHero().ApplyBuff(std::make_shared<Frozen>());
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(frozen, 2) << "the dropped freeze is still announced";
    EXPECT_EQ(TheHero().Buffs().Find("Frozen"), held);

    Frozen neverHeld;
    neverHeld.Id = "Elsewhere";
    TheHero().RemoveBuff(&neverHeld);
    EXPECT_EQ(removed, 1);
}

TEST_F(HeroTest, TheHeroHasNoFrozenLook)
{
    EXPECT_THROW(TheHero().ShowFreeze(true), std::logic_error);
}

TEST_F(HeroTest, CanAttackUntilABuffObjects)
{
    struct Pinned final : Buff
    {
        Pinned() { Id = "Pinned"; }
        bool CanAttack() const override { return false; }
    };
    EXPECT_TRUE(TheHero().CanAttack());
    TheHero().ApplyBuff(std::make_shared<Pinned>());
    EXPECT_FALSE(TheHero().CanAttack());
}

} // namespace
} // namespace game
