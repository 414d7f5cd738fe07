/*
 * Checks how the damage of a DirectDamage effect is worked out and what it does to a monster. The
 * fixture puts one Rat with 30 hit points on the board; a test gives the effect a source tile
 * through Wand, may surround it with belt modifiers or perks, then calls Apply and reads the loss.
 * The printed amount is compared separately in places, because it is asked for without a target
 * and so cannot know the target's buffs. Hit points change inside Apply, while a killed monster is
 * looked for on the board only after Settle.
 */
#include "effects/items/damage/DirectDamage.h"

#include "core/Stat.h"
#include "effects/base/conditions/IfTargetIsMarked.h"
#include "effects/items/damage/AddDirectDamage.h"
#include "effects/items/damage/ModifyDirectDamageEffect.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/buffs/Marked.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/support/SteppedRunFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A modifier that doubles, so that the order of the chain shows in the result.
class Doubling final : public Effect
{
public:
    // Ignores both the source tile and the target. Doubling and adding give different results in
    // different orders: 4 + 3 doubled is 14, while 4 doubled plus 3 is 11.
    int ModifyDirectDamage(game::Tile*, int damage, Monster*) const override { return damage * 2; }
};

// Where the source tile sits. This decides when its own effects join the chain: a source in the
// belt is heard before the perks, a source on the board after them.
enum class Where
{
    Loose, // in the deck or in the hand of an effect: reached only through its locator
    Board,
    Belt,
};

class DirectDamageTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        SteppedRunFixture::SetUp();
        // Slot 4 stays clear of board slots 0 and 1, which the tests use for the wand and the
        // sword.
        monster = Place(MonsterWithHp("Rat", 30), 4);
    }

    // A wand dealing the damage, put where the case says, with its own extra effects.
    std::shared_ptr<Item> Wand(std::shared_ptr<DirectDamage> damage, Where where,
                               const std::vector<std::shared_ptr<Effect>>& extras = {})
    {
        auto wand = ItemWith("Wand", ItemType::Other, {damage});
        for (const auto& extra : extras)
        {
            wand->AddEffect(extra);
        }
        if (where == Where::Board)
        {
            Place(wand, 0);
        }
        else if (where == Where::Belt)
        {
            // Slot 2 leaves slot 0 to the charm from CarryModifiers, so both can be in the belt in
            // one case.
            Carry(wand, 2);
        }
        return wand;
    }

    // A belt tile other than the source, carrying the effects.
    void CarryModifiers(const std::vector<std::shared_ptr<Effect>>& effects, int slot)
    {
        // The charm is carried even when the list is empty; it then changes nothing in the chain.
        auto charm = ItemWith("Charm", ItemType::Other, {});
        for (const auto& effect : effects)
        {
            charm->AddEffect(effect);
        }
        Carry(charm, slot);
    }

    // Counts from 30, so it holds only while the monster started at 30. Tests that start it lower
    // compare CurrentHp instead.
    int Lost() const { return 30 - monster->CurrentHp(); }

    std::shared_ptr<Monster> monster;
};

// Runs one hit of 4 per case and compares the amount shown on the tile with the hit points lost.
// The orders are told apart by Doubling: belt +3, perk x2, source +1 gives (4 + 3) x 2 + 1 = 15,
// whereas the source before the perk would give 16.
TEST_F(DirectDamageTest, TheAmountPassesTheBeltThePerksAndTheSourceInThatOrderThenTheTargetsBuffs)
{
    struct Case
    {
        const char* name;
        Where where;
        std::vector<std::shared_ptr<Effect>> sourceExtras;
        std::vector<std::shared_ptr<Effect>> beltModifiers;
        std::shared_ptr<Effect> perk;
        bool isMarked;
        // The amount before any target is known, so neither the mark nor a perk for marked targets
        // shows in it. It may be negative.
        int printed;
        // Hit points lost, with the target's buffs counted and never below 0.
        int dealt;
    };
    // With ownOnly true the modifier acts only for damage from the tile that carries it; with
    // false it acts for other tiles' damage too.
    const auto raise = [](int value, bool ownOnly)
    { return std::make_shared<ModifyDirectDamageEffect>(value, ownOnly); };
    // Some sums behind the table: a belt source with +1 under a doubling perk gives (4 + 1) x 2 =
    // 10, a marked target under the same perk takes 4 x 2 + 2 = 10, since the mark is not doubled,
    // and the perk for marked targets gives 4 + 3 + 2 = 9.
    const std::vector<Case> cases{
        {"nothing around it", Where::Loose, {}, {}, nullptr, false, 4, 4},
        {"a belt modifier raises a board tile's damage",
         Where::Board,
         {},
         {raise(3, false)},
         nullptr,
         false,
         7,
         7},
        {"a belt modifier raises a tile in the deck",
         Where::Loose,
         {},
         {raise(3, false)},
         nullptr,
         false,
         7,
         7},
        {"a modifier for its own tile leaves the others",
         Where::Board,
         {},
         {raise(3, true)},
         nullptr,
         false,
         4,
         4},
        {"a modifier for its own tile on the source",
         Where::Loose,
         {raise(3, true)},
         {},
         nullptr,
         false,
         7,
         7},
        {"another tile's added damage stays its own",
         Where::Belt,
         {},
         {std::make_shared<AddDirectDamage>(2)},
         nullptr,
         false,
         4,
         4},
        {"the source's added damage",
         Where::Board,
         {std::make_shared<AddDirectDamage>(2)},
         {},
         nullptr,
         false,
         6,
         6},
        {"a source in the belt is heard once, at its slot",
         Where::Belt,
         {std::make_shared<AddDirectDamage>(2)},
         {},
         nullptr,
         false,
         6,
         6},
        {"a perk raises every source", Where::Board, {}, {}, raise(1, false), false, 5, 5},
        {"belt, then perk, then the source",
         Where::Board,
         {std::make_shared<AddDirectDamage>(1)},
         {raise(3, false)},
         std::make_shared<Doubling>(),
         false,
         15,
         15},
        {"a source in the belt comes before the perks",
         Where::Belt,
         {std::make_shared<AddDirectDamage>(1)},
         {},
         std::make_shared<Doubling>(),
         false,
         10,
         10},
        {"the mark adds 2", Where::Loose, {}, {}, nullptr, true, 4, 6},
        {"the mark comes after every tile and perk",
         Where::Loose,
         {},
         {},
         std::make_shared<Doubling>(),
         true,
         8,
         10},
        {"a perk for marked targets only",
         Where::Loose,
         {},
         {},
         std::make_shared<IfTargetIsMarked>(raise(3, false)),
         true,
         4,
         9},
        {"a perk for marked targets, target unmarked",
         Where::Loose,
         {},
         {},
         std::make_shared<IfTargetIsMarked>(raise(3, false)),
         false,
         4,
         4},
        {"a modifier that leaves less than nothing",
         Where::Board,
         {},
         {raise(-6, false)},
         nullptr,
         false,
         -2,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The monster is shared by all cases, so its hit points go back to the 30 that Lost counts
        // from.
        monster->Hp->Set(30);
        if (c.isMarked)
        {
            monster->ApplyBuff(std::make_shared<Marked>());
        }
        CarryModifiers(c.beltModifiers, 0);
        if (c.perk != nullptr)
        {
            GivePerk(c.perk);
        }
        auto damage = std::make_shared<DirectDamage>(4, false);
        auto wand = Wand(damage, c.where, c.sourceExtras);

        EXPECT_EQ(damage->PrimaryAttributeString(), std::to_string(c.printed));
        // Apply reports success for a monster even when the damage comes to nothing, as in the
        // last case.
        EXPECT_TRUE(damage->Apply(monster.get()));
        EXPECT_EQ(Lost(), c.dealt);

        // The fixture is set up once for the whole table, so belt, board slot and perks are
        // emptied here. A charm or perk left behind would change the next case's sum.
        TheBelt().SetTileAt(0, nullptr);
        TheBelt().SetTileAt(2, nullptr);
        TheBoard().Tiles[0] = nullptr;
        TheHero().Perks.clear();
        // A mark normally goes with the hit; one still there would add 2 to the next case.
        if (auto mark = monster->Buffs().Find("Marked"))
        {
            monster->RemoveBuff(mark.get());
        }
    }
}

// The first hit deals 4 + 2 and takes the mark away, so the second deals the plain 4.
TEST_F(DirectDamageTest, TheMarkIsSpentByTheFirstHit)
{
    monster->ApplyBuff(std::make_shared<Marked>());
    auto damage = std::make_shared<DirectDamage>(4, false);
    Wand(damage, Where::Loose);
    damage->Apply(monster.get());
    damage->Apply(monster.get());
    EXPECT_EQ(Lost(), 6 + 4);
    EXPECT_FALSE(monster->HasBuff("Marked"));
}

// The provider is asked again at each use instead of once at construction: 2 for the first hit and
// 5 for the second make 7. The printed amount follows the change as well.
TEST_F(DirectDamageTest, AnAmountFromAProviderIsReadAtEveryUse)
{
    auto amount = std::make_shared<SettableNumber>(2);
    auto damage = std::make_shared<DirectDamage>(amount, false);
    Wand(damage, Where::Loose);
    damage->Apply(monster.get());
    amount->value = 5;
    EXPECT_EQ(damage->PrimaryAttributeString(), "5");
    damage->Apply(monster.get());
    EXPECT_EQ(Lost(), 7);
}

// Apply answers false for a tile of another kind and for null. The sword keeps its durability of
// 3, so refused damage is not turned into wear.
TEST_F(DirectDamageTest, ATargetThatIsNotAMonsterIsRefusedAndLeftAlone)
{
    auto damage = std::make_shared<DirectDamage>(4, false);
    Wand(damage, Where::Loose);
    auto sword = Place(ItemWith("Sword", ItemType::Attack, {}, 3), 1);
    EXPECT_FALSE(damage->Apply(sword.get()));
    EXPECT_FALSE(damage->Apply(nullptr));
    EXPECT_EQ(sword->Durability->Current(), 3);
    EXPECT_EQ(Lost(), 0);
}

// A hit of 5 against block or armour. Block 3 lets 2 through; armour 2 lets 3 through and is used
// up, while a piercing hit deals the full 5 and leaves the armour at 2.
TEST_F(DirectDamageTest, OnlyPiercingDamageGetsPastBlockAndArmour)
{
    struct Case
    {
        const char* name;
        bool isPiercing;
        int block;
        int armor;
        int lost;
        int armorLeft;
    };
    const std::vector<Case> cases{
        {"block stops part of it", false, 3, 0, 2, 0},
        {"piercing ignores block", true, 3, 0, 5, 0},
        {"armour takes its share and wears down", false, 0, 2, 3, 0},
        {"piercing leaves armour whole", true, 0, 2, 5, 2},
        {"block wholly absorbing", false, 6, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        monster->Hp->Set(30);
        // Both values are written in every case, zeros included, so nothing left from the previous
        // hit counts.
        monster->Block = c.block;
        monster->Armor = c.armor;
        auto damage = std::make_shared<DirectDamage>(5, DamageType::Fire, c.isPiercing);
        Wand(damage, Where::Loose);
        EXPECT_EQ(damage->IgnoresArmor(), c.isPiercing);
        damage->Apply(monster.get());
        EXPECT_EQ(Lost(), c.lost);
        EXPECT_EQ(monster->Armor, c.armorLeft);
    }
}

// The modifier brings 4 down to 4 - 6 = -2. Piercing is tried too, because it goes past block and
// armour and must still stop at zero.
TEST_F(DirectDamageTest, DamageDrivenBelowNothingNeitherHurtsNorHeals)
{
    // 20 of 30 leaves room for healing; at full hit points a negative hit that healed would go
    // unnoticed.
    monster->Hp->Set(20);
    CarryModifiers({std::make_shared<ModifyDirectDamageEffect>(-6, false)}, 0);
    for (const bool isPiercing : {false, true})
    {
        SCOPED_TRACE(isPiercing ? "piercing" : "not piercing");
        auto damage = std::make_shared<DirectDamage>(4, isPiercing);
        Wand(damage, Where::Loose);
        EXPECT_TRUE(damage->Apply(monster.get()));
        EXPECT_EQ(monster->CurrentHp(), 20);
    }
}

// The kill needs the mark: 4 + 2 takes exactly the 6 hit points left.
TEST_F(DirectDamageTest, AKillingHitStartsTheMonstersDeathAndStillSpendsTheMark)
{
    monster->Hp->Set(6);
    monster->ApplyBuff(std::make_shared<Marked>());
    auto damage = std::make_shared<DirectDamage>(4, false);
    Wand(damage, Where::Loose);
    EXPECT_TRUE(damage->Apply(monster.get()));
    EXPECT_EQ(monster->CurrentHp(), 0);
    EXPECT_FALSE(monster->HasBuff("Marked"));
    // The monster leaves the board in steps that run after Apply has returned, so they must finish
    // before the slot is looked up.
    Settle();
    EXPECT_EQ(TheBoard().IndexOfTile(monster.get()), -1);
}

// Saved and loaded through the Effect base pointer, so the text must carry the concrete type as
// well as the values. Equal text after a second save covers the damage type, which has no check of
// its own here.
TEST_F(DirectDamageTest, ASavedDamageKeepsItsAmountTypeAndPiercing)
{
    std::shared_ptr<Effect> saved = std::make_shared<DirectDamage>(5, DamageType::Fire, true);
    const std::string text = engine::ToJsonText(saved);
    std::shared_ptr<Effect> loaded;
    engine::FromJsonText(text, loaded);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(engine::ToJsonText(loaded), text);
    EXPECT_TRUE(loaded->IgnoresArmor());
    EXPECT_EQ(loaded->PrimaryAttributeString(), "5");
}

} // namespace
} // namespace game::testing
