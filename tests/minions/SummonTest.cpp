#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "effects/items/minions/BaseMinion.h"
#include "effects/items/minions/IncreaseMinionAttackOnUse.h"
#include "effects/items/minions/ReduceCostOfNextSummon.h"
#include "effects/items/minions/ReduceSummonCost.h"
#include "effects/items/minions/TagTeam.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "rules/BonusOnAcquire.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/minions/MinionFixture.h"
#include "text/strings/Errors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A belt tile that writes, when it hears of a summon, whether the minion is in the belt yet.
class SummonWitness final : public Effect
{
public:
    SummonWitness(Belt* belt, std::vector<std::string>* journal) : _belt(belt), _journal(journal) {}
    void OnMinionSummoned(Minion* minion) override
    {
        _journal->push_back(std::string("summoned ") +
                            (_belt->ContainsTile(minion) ? "in belt" : "before the belt"));
    }

private:
    Belt* _belt;
    std::vector<std::string>* _journal;
};

// The health a tile's own rule asks for on taking it, as a tombstone's does.
class HealthPrice final : public Effect
{
public:
    explicit HealthPrice(int price)
    {
        HealthBonusOnAcquire = [this, price](Tile* tile) { return tile == GetTile() ? -price : 0; };
    }
};

class SummonTest : public MinionFixture
{
protected:
    void SetUp() override
    {
        MinionFixture::SetUp();
        catalogue["Wolf"] = []() -> std::shared_ptr<Tile>
        {
            auto wolf = std::make_shared<Minion>();
            wolf->Hp = std::make_unique<Stat>(6);
            wolf->Attack = 2;
            wolf->AddEffect(std::make_shared<BaseMinion>());
            return wolf;
        };
    }

public:
    // The cases of the cost table arrange the run through these.
    using MinionFixture::Carry;

    // A living monster keeps the dungeon going.
    void KeepDungeonOpen() { AddMonster("Goblin", 10, 1, 4); }
    std::shared_ptr<Item> Source(const std::string& id, std::shared_ptr<Effect> effect)
    {
        auto item = MakeTile<Item>(id);
        item->Durability = std::make_unique<Stat>(1);
        item->AddEffect(std::move(effect));
        return item;
    }
    void Take(const std::shared_ptr<Tile>& tile)
    {
        AddTileToBeltTask::Execute(tile, true, true, nullptr);
        Settle();
    }
};

struct SummonCase
{
    const char* name;
    bool monsterLives;
    int heroHp;
    bool expectSummoned;
};

TEST_F(SummonTest, ASummonPutsAFreshMinionInTheBeltAndThenAnnouncesIt)
{
    const SummonCase cases[] = {
        {"in a dungeon under way", true, 20, true},
        {"once the dungeon is completed", false, 20, false},
        {"with the hero dead", true, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        journal.clear();
        if (c.monsterLives)
        {
            KeepDungeonOpen();
        }
        TheHero().Hp->SetCurrent(c.heroHp);
        auto witness = Carry(MakeTile<Item>("Witness"), 3);
        witness->AddEffect(std::make_shared<SummonWitness>(&TheBelt(), &journal));
        auto summon = std::make_shared<ApplySummonMinion>("Wolf");
        auto bone = Source("Bone", summon);
        summon->Apply();
        Settle();

        const auto minions = TheBelt().Minions();
        ASSERT_EQ(minions.size(), c.expectSummoned ? 1u : 0u);
        if (!c.expectSummoned)
        {
            EXPECT_TRUE(journal.empty());
            continue;
        }
        EXPECT_EQ(minions.front()->Id, "Wolf");
        EXPECT_TRUE(minions.front()->IsSpawned);
        EXPECT_EQ(minions.front()->OriginalSource, bone);
        EXPECT_EQ(TheHero().CurrentHp(), 20) << "a summon is free";
        EXPECT_EQ(journal, std::vector<std::string>{"summoned in belt"});
    }
}

TEST_F(SummonTest, TheAttackBoostRaisesOnlyTheMinionsWaitingInTheBelt)
{
    auto boost = std::make_shared<IncreaseMinionAttackOnUse>(2);
    auto horn = Carry(Source("Horn", boost), 3);
    EXPECT_FALSE(horn->CanTileActivate());
    EXPECT_EQ(horn->GetCantActivateReason(horn.get()),
              StringResource::Errors::CANT_USE_THIS_TILE_MINIONS);
    EXPECT_EQ(boost->PrimaryAttributeString(), "+2");

    auto wolf = Carry(MakeMinion("Wolf", 6, 2), 0);
    wolf->AddEffect(std::make_shared<BaseMinion>());
    auto bear = Carry(MakeMinion("Bear", 9, 3), 1);
    bear->AddEffect(std::make_shared<BaseMinion>());
    EXPECT_TRUE(horn->CanTileActivate());
    auto monster = AddMonster("Goblin", 10, 1, 4);
    EnterBattle(*monster);
    Tap(wolf);
    Unit* fighter = ActiveUnit();
    ASSERT_NE(fighter, &TheHero());
    const int fighterAttack = fighter->GetAttackAmount();

    boost->Apply();

    EXPECT_EQ(wolf->Attack, 4);
    EXPECT_EQ(bear->Attack, 5);
    EXPECT_EQ(fighter->GetAttackAmount(), fighterAttack) << "the fighting copy is not in the belt";
}

struct CostCase
{
    const char* name;
    std::function<void(SummonTest&)> arrange;
    int expectedTombstoneCost;
};

TEST_F(SummonTest, SummonCostReductionsLowerOnlyATombstonesPriceAndNeverPayTheHero)
{
    const auto nextSummon = [](int amount)
    {
        return [amount](SummonTest& test)
        { test.Take(test.Source("Charm", std::make_shared<ReduceCostOfNextSummon>(amount))); };
    };
    const CostCase cases[] = {
        {"no reduction", [](SummonTest&) {}, -3},
        {"a held reduction",
         [](SummonTest& test)
         { test.Carry(test.Source("Urn", std::make_shared<ReduceSummonCost>(1)), 2); },
         -2},
        {"one next-summon reduction", nextSummon(1), -2},
        {"two next-summon reductions stack",
         [nextSummon](SummonTest& test)
         {
             nextSummon(1)(test);
             nextSummon(1)(test);
         },
         0},
        {"a reduction larger than the price", nextSummon(5), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        KeepDungeonOpen();
        c.arrange(*this);
        auto tombstone = Place(Source("Tombstone", std::make_shared<HealthPrice>(3)), 0);
        auto chest = Place(Source("Chest", std::make_shared<HealthPrice>(3)), 1);
        EXPECT_EQ(BonusOnAcquire::HealthAmount(*tombstone), c.expectedTombstoneCost);
        EXPECT_EQ(BonusOnAcquire::HealthAmount(*chest), -3) << "other tiles keep their price";
    }
}

struct SpendCase
{
    const char* name;
    const char* sourceId;
    bool expectBuffKept;
};

TEST_F(SummonTest, TheNextSummonReductionIsSpentOnASummonFromATombstone)
{
    const SpendCase cases[] = {
        {"from a tombstone", "Tombstone", false},
        {"from a royal tombstone", "RoyalTombstone", false},
        {"from another tile", "Bone", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        KeepDungeonOpen();
        Take(Source("Charm", std::make_shared<ReduceCostOfNextSummon>(1)));
        ASSERT_TRUE(TheHero().HasBuff("ReduceCostBuff"));
        auto summon = std::make_shared<ApplySummonMinion>("Wolf");
        auto source = Source(c.sourceId, summon);
        summon->Apply();
        Settle();
        EXPECT_EQ(TheHero().HasBuff("ReduceCostBuff"), c.expectBuffKept);
    }
}

TEST_F(SummonTest, TagTeamSendsTheFirstMinionInAfterTheHerosBlow)
{
    auto tag = Carry(MakeTile<Ability>("TagTeam"), 2);
    tag->Durability = std::make_unique<Stat>(3);
    tag->AddEffect(std::make_shared<TagTeam>());
    TheHero().Attack = std::make_unique<Stat>(2);
    auto monster = AddMonster("Goblin", 10, 3, 4);
    EnterBattle(*monster);
    Tap(tag);
    ASSERT_TRUE(TheBelt().IsTileSelected(tag.get()));

    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), 17) << "with no minion the hero takes the answer";

    auto wolf = Carry(MakeMinion("Wolf", 6, 4), 0);
    wolf->AddEffect(std::make_shared<BaseMinion>());
    Fight(*monster);

    EXPECT_EQ(monster->CurrentHp(), 6) << "the hero struck twice";
    EXPECT_EQ(TheHero().CurrentHp(), 17) << "the minion took the monster's turn";
    EXPECT_TRUE(views->Played(Sounds::VIDO_TAGTEAM));
    EXPECT_TRUE(TheBelt().IsTileSelected(wolf.get()));
    EXPECT_NE(ActiveUnit(), &TheHero()) << "its copy fights on";
}

} // namespace
} // namespace game::testing
