/*
 * Checks the arithmetic of a fight from both ends: the damage a unit takes, the damage it deals
 * after its buffs, the blow of the hero or a minion, and what one part of a monster's attack does
 * to the hero. The first two run as tables of cases, where each row builds fresh goblins and gives
 * them TunedBuffs with chosen numbers. The rest put items with a WeaponEffect into the fixture's
 * belt and compare the sums. Results are whole numbers, so several cases pin where a fraction is
 * dropped and where a value stops at 0.
 */
#include "rules/BattleCalculator.h"

#include "core/Stat.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "tasks/DealDamageTask.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;
using testing::SpyEffect;

// A buff whose damage numbers a test chooses.
class TunedBuff final : public Buff
{
public:
    // The id has to be set here, because the tests use it as the key under which the buff goes
    // into a unit's buff map.
    explicit TunedBuff(std::string id) { Id = std::move(id); }
    int FlatDamageTaken() const override { return flatTaken; }
    float TakeDamageMultiplier() const override { return takeFactor; }
    int FlatDamageDealt() const override { return flatDealt; }
    int FlatDamageForOpponent() const override { return flatForOpponent; }
    float DamageMultiplier() const override { return dealFactor; }
    float DealLessDamageMultiplier() const override { return dealLessFactor; }

    int flatTaken = 0;
    // The factors are offsets from 1, so the default 0 leaves damage alone: 0.5 stands for 1.5
    // times the damage and -0.5 for half of it.
    float takeFactor = 0.0f;
    int flatDealt = 0;
    int flatForOpponent = 0;
    float dealFactor = 0.0f;
    // Counts against the factor instead of towards it: 1.2 gives 1 - 1.2 = -0.2, which the table
    // of dealt damage expects to be held at 0.
    float dealLessFactor = 0.0f;
};

// Effects that change the numbers of the hero's blow.
class WeaponEffect final : public Effect
{
public:
    int DamageAmount() const override { return damage; }
    int ModifyAttackPassively(int attack) const override { return attack + passive; }
    int PassiveDamageAmount() const override { return boardPassive; }
    // The parameter hides the field of the same name, so the reduction comes off the incoming
    // damage and not off the weapon's own. There is no floor here: 2 with a reduction of 3 gives
    // -1, and the calculator is expected to stop at 0.
    int ModifyDamageReceived(int damage) const override { return damage - reduction; }

    int damage = 0;
    int passive = 0;
    // Meant for a tile lying on the board, while passive is set on items in the belt.
    int boardPassive = 0;
    int reduction = 0;
};

class BattleCalculatorTest : public testing::RunFixture
{
protected:
    // Builds a monster with one attack that has a single part of 4 damage; the test of received
    // damage relies on that 4. The attack points back to its owner with a raw pointer, so the
    // caller must keep the returned monster alive while the attack is in use.
    std::shared_ptr<Monster> Goblin(int hp = 20)
    {
        auto monster = MakeTile<Monster>("Goblin");
        monster->Hp = std::make_unique<Stat>(hp);
        auto attack = std::make_shared<Attack>();
        attack->SetName("bite").AddDetail(AttackDetail::Attack(4));
        attack->Owner = monster.get();
        monster->Attacks.push_back(attack);
        // Has to come after the attack is in the list, since the tests read CurrentAttack and
        // before that there is none to choose.
        monster->SyncCurrentAttack();
        return monster;
    }

    // The slot is also part of the item's name, so weapons of one test need different slots. An
    // unselected item still lies in the belt, which is what lets a test tell worn tiles from
    // carried ones. The item is returned so that a test can add effects or flags later.
    std::shared_ptr<Item> Weapon(int damage, int passive, int slot, bool selected,
                                 ItemType type = ItemType::Attack)
    {
        auto item = MakeTile<Item>("Sword" + std::to_string(slot));
        item->ItemType = type;
        auto effect = std::make_shared<WeaponEffect>();
        effect->damage = damage;
        effect->passive = passive;
        item->AddEffect(effect);
        Carry(item, slot);
        if (selected)
        {
            TheBelt().SelectTile(item, true);
        }
        return item;
    }

    void SetAttack(int attack) { TheHero().Attack = std::make_unique<Stat>(attack); }
};

// isPiercing is the argument handed to the formula, while attackerPierces changes the attacker's
// current attack. They vary separately because a piercing blow from a non-piercing attacker has a
// result of its own.
struct TakenCase
{
    const char* name;
    int damage;
    int flatTaken;
    float takeFactor;
    int block;
    int armor;
    bool isPiercing;
    bool hasAttacker;
    bool attackerPierces;
    DamageType type;
    int expectedFinal;
    // Taken after buffs and block but before armour: 7 against block 2 and armour 3 leaves 5 here
    // and 2 as the final damage.
    int expectedPostBlock;
};

// The piercing argument alone does not get physical damage past block when there is an attacker: 6
// against block 4 leaves 2, and armour 1 brings it to 1. It does when there is no attacker, when
// the attack itself pierces, or for poison and thorns. Armour needs an attacker to count, and
// poison passes it. A factor of 1 - 2.5 = -1.5 must give 0 and not heal.
TEST_F(BattleCalculatorTest, DamageTakenFollowsBuffsThenBlockThenArmour)
{
    const TakenCase cases[] = {
        {"plain blow meets block then armour", 7, 0, 0.0f, 2, 3, false, true, false,
         DamageType::Physical, 2, 5},
        {"flat bonus before the factor", 3, 2, 0.0f, 0, 0, false, true, false, DamageType::Physical,
         5, 5},
        {"factor 1.5 truncates 7.5 to 7", 5, 0, 0.5f, 0, 0, false, true, false,
         DamageType::Physical, 7, 7},
        {"factor 0.5 truncates 1.5 to 1", 3, 0, -0.5f, 0, 0, false, true, false,
         DamageType::Physical, 1, 1},
        {"factor below 0 absorbs everything", 9, 0, -2.5f, 0, 0, false, true, false,
         DamageType::Physical, 0, 0},
        {"block never goes negative", 2, 0, 0.0f, 5, 0, false, true, false, DamageType::Physical, 0,
         0},
        {"piercing without attacker skips block and armour", 6, 0, 0.0f, 4, 4, true, false, false,
         DamageType::Physical, 6, 6},
        {"piercing from a non-piercing attacker still meets block", 6, 0, 0.0f, 4, 1, true, true,
         false, DamageType::Physical, 1, 2},
        {"piercing from a piercing attacker skips block and armour", 6, 0, 0.0f, 4, 3, true, true,
         true, DamageType::Physical, 6, 6},
        {"piercing poison skips block, armour ignores poison", 6, 0, 0.0f, 4, 3, true, true, false,
         DamageType::Poison, 6, 6},
        {"non-piercing poison meets block but not armour", 6, 0, 0.0f, 2, 3, false, true, false,
         DamageType::Poison, 4, 4},
        {"piercing thorns skip block, armour still counts", 6, 0, 0.0f, 4, 2, true, true, false,
         DamageType::Thorns, 4, 6},
        {"no attacker: block but no armour", 6, 0, 0.0f, 2, 3, false, false, false,
         DamageType::Physical, 4, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both units are new for each row, so no buff, block or piercing detail carries over from
        // the row before.
        auto defender = Goblin();
        defender->Block = c.block;
        defender->Armor = c.armor;
        auto buff = std::make_shared<TunedBuff>("Tuned");
        buff->flatTaken = c.flatTaken;
        buff->takeFactor = c.takeFactor;
        defender->Buffs().Set(buff->Id, buff);
        auto attacker = Goblin();
        if (c.attackerPierces)
        {
            attacker->CurrentAttack->AddDetail(AttackDetail::Piercing());
        }
        const auto taken = BattleCalculator::CalculateActualDamageTaken(
            *defender, c.hasAttacker ? attacker.get() : nullptr, c.damage, c.isPiercing, c.type);
        EXPECT_EQ(taken.finalDamage, c.expectedFinal);
        EXPECT_EQ(taken.postBlockDamage, c.expectedPostBlock);
        EXPECT_EQ(defender->Block, c.block) << "the formula only reads block";
        EXPECT_EQ(defender->Armor, c.armor) << "the formula only reads armour";
    }
}

struct DealtCase
{
    const char* name;
    int damage;
    int flatDealt;
    float dealFactor;
    float dealLessFactor;
    int opponentBonus;
    bool inBattle;
    int expected;
};

// The flat bonus goes in before scaling: (4 + 2) * 1.5 = 9, whereas scaling first would give 4 *
// 1.5 + 2 = 8.
TEST_F(BattleCalculatorTest, DamageDealtAfterBuffsAddsFlatBonusesThenScales)
{
    const DealtCase cases[] = {
        {"no buffs", 5, 0, 0.0f, 0.0f, 0, false, 5},
        {"multiplier 0.5 gives 7 of 5", 5, 0, 0.5f, 0.0f, 0, false, 7},
        {"deal-less past 1 clamps the factor at 0", 5, 0, 0.0f, 1.2f, 0, false, 0},
        {"flat bonus before the factor", 4, 2, 0.5f, 0.0f, 0, false, 9},
        {"the battle monster's weakness counts for its opponent", 4, 0, 0.0f, 0.0f, 3, true, 7},
        {"the weakness needs a battle", 4, 0, 0.0f, 0.0f, 3, false, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The battle of the case before holds a monster that case has already let go.
        Dungeon().Battle = nullptr;
        auto striker = Goblin();
        auto buff = std::make_shared<TunedBuff>("Tuned");
        buff->flatDealt = c.flatDealt;
        buff->dealFactor = c.dealFactor;
        buff->dealLessFactor = c.dealLessFactor;
        striker->Buffs().Set(buff->Id, buff);
        auto opponent = Goblin();
        auto weakness = std::make_shared<TunedBuff>("Weak");
        weakness->flatForOpponent = c.opponentBonus;
        opponent->Buffs().Set(weakness->Id, weakness);
        // The opponent carries its weakness in each row, but the bonus of 3 is expected only once
        // that opponent is the battle's monster: 4 + 3 = 7 in battle, 4 outside it.
        if (c.inBattle)
        {
            BeginBattle(*opponent);
        }
        EXPECT_EQ(DealDamageTask::CalculateDamageDealtAfterBuffs(*striker, c.damage), c.expected);
        // Clears the battle while its opponent is still alive, so that the last row leaves none
        // behind either.
        Dungeon().Battle = nullptr;
    }
}

TEST_F(BattleCalculatorTest, HeroBlowCountsWornWeaponsAndPassivesOfEveryBeltTile)
{
    SetAttack(2);
    Weapon(3, 1, 0, true);
    Weapon(5, 2, 1, false);
    // Worn: +3; passives of both, worn or not: +1 +2.
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(&TheHero(), nullptr, &TheBelt()), 8);
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(&TheHero(), nullptr, nullptr), 2)
        << "without a belt only the hero's own attack";
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(nullptr, nullptr, &TheBelt()), 0);
}

// The total tells the rules apart: the hero and three weapons make 4, and two bonuses of 2 bring
// it to 8. A bonus given once would make 6, and one that also counted the bow would make 10.
TEST_F(BattleCalculatorTest, EachWornMeleeWeaponAppliesThePerkBonusToTheRunningTotal)
{
    SetAttack(1);
    auto perk = std::make_shared<SpyEffect>("perk", &journal);
    perk->meleeBonus = 2;
    GivePerk(perk);
    Weapon(1, 0, 0, true);
    Weapon(1, 0, 1, true);
    Weapon(1, 0, 2, true, ItemType::Ranged);
    // 1, then +1 +2 for the first sword, +1 +2 for the second, +1 for the bow.
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(&TheHero(), nullptr, &TheBelt()), 8);
}

TEST_F(BattleCalculatorTest, MinionUsesOnlyTilesMadeForMinionsAndNoBoardPassives)
{
    auto minion = MakeTile<Minion>("Wolf");
    minion->Hp = std::make_unique<Stat>(5);
    minion->Attack = 3;
    // The passive of 5 is there to be ignored for the minion, which gets 3 + 2 = 5, and to be
    // counted for the hero later.
    auto forMinions = Weapon(2, 5, 0, true);
    forMinions->CanMinionUse = true;
    Weapon(4, 0, 1, true);
    auto rune = MakeTile<Tile>("Rune");
    auto passive = std::make_shared<WeaponEffect>();
    passive->boardPassive = 10;
    rune->AddEffect(passive);
    Place(rune, 4);
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(minion.get(), nullptr, &TheBelt()), 5)
        << "its attack and the one worn tile it may use, without passives";
    // With no attack of its own, the hero's sum shows just what the tiles add: 21 in all.
    SetAttack(0);
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(&TheHero(), nullptr, &TheBelt()),
              0 + 2 + 5 + 4 + 10)
        << "the hero gets every worn tile, the passive and the board";
}

TEST_F(BattleCalculatorTest, MonsterSpecialsAdjustTheBlowLastAndTheResultNeverGoesNegative)
{
    SetAttack(6);
    auto monster = Goblin();
    auto halving = std::make_shared<Effect>();
    // Turns the hero's 6 into 6 / 2 - 10 = -7, so the floor at 0 must be applied after the
    // specials have run.
    halving->ModifyDamageTakenFunc = [](int damage) { return damage / 2 - 10; };
    monster->AddSpecial(halving);
    EXPECT_EQ(BattleCalculator::CalculateDamageDoneByHero(&TheHero(), monster.get(), &TheBelt()),
              0);
}

TEST_F(BattleCalculatorTest, OnlyWornTilesChangeWhatAMonsterPartDeals)
{
    auto monster = Goblin();
    auto shield = Weapon(0, 0, 0, true, ItemType::Armor);
    auto spare = Weapon(0, 0, 1, false, ItemType::Armor);
    // Both items get the same reduction, so a result of 1 (4 - 3) shows that the unselected spare
    // was left out; counting it would give 0.
    for (const auto& tile : {shield, spare})
    {
        auto effect = std::make_shared<WeaponEffect>();
        effect->reduction = 3;
        tile->AddEffect(effect);
    }
    const auto& part = *monster->CurrentAttack->Details.front();
    EXPECT_EQ(BattleCalculator::CalculateDamageReceivedByHero(monster.get(), part, &TheBelt()), 1);
    EXPECT_EQ(BattleCalculator::CalculateDamageReceivedByHero(monster.get(), part, nullptr), 4);
    // A second reduction on the worn shield makes 4 - 3 - 3 = -2, which has to come back as 0.
    auto second = std::make_shared<WeaponEffect>();
    second->reduction = 3;
    shield->AddEffect(second);
    EXPECT_EQ(BattleCalculator::CalculateDamageReceivedByHero(monster.get(), part, &TheBelt()), 0)
        << "never below 0";
}

} // namespace
} // namespace game
