/*
 * Checks effects that guard a child behind a condition. Each test builds the smallest situation
 * that decides the condition, then either asks it directly or applies it and looks at what the
 * probe child recorded. Most conditions judge through the tile that holds them or through the
 * run's state, so the tile must be attached, and where position counts also placed or carried,
 * before the question is asked. Some tests go through shared managers for the active unit and for
 * exhausted items.
 */
#include "core/Stat.h"
#include "effects/base/conditions/ConditionTileActiveInBelt.h"
#include "effects/base/conditions/IfActiveUnitIsMinion.h"
#include "effects/base/conditions/IfCharged.h"
#include "effects/base/conditions/IfDeckNotEmpty.h"
#include "effects/base/conditions/IfGreater.h"
#include "effects/base/conditions/IfInBelt.h"
#include "effects/base/conditions/IfOpponentHasFullHealth.h"
#include "effects/base/conditions/IfTargetIsAdjacent.h"
#include "effects/base/conditions/IfTargetIsTopRow.h"
#include "effects/base/conditions/IfTargetIsWeapon.h"
#include "effects/base/conditions/IfTileMatchesFilter.h"
#include "effects/base/conditions/IsActiveInBelt.h"
#include "effects/base/filters/MonsterFilter.h"
#include "effects/base/filters/NotTileId.h"
#include "effects/base/providers/ConstantSupplier.h"
#include "model/Ability.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "rules/ActiveHeroManager.h"
#include "rules/ExhaustedItemManager.h"
#include "tests/effects/engine/ProbeEffect.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A recharge counter a test sets.
class Counter final : public Effect
{
public:
    explicit Counter(int count) : _count(count) {}
    // Overrides the effect's own answer with a fixed number, so a tile can look charged or
    // recharging without any turns being played.
    int GetRechargeCounter() const override { return _count; }

private:
    int _count;
};

class ConditionTest : public RunFixture
{
protected:
    // Exhausted tiles are recorded in a singleton, so the record is emptied here; otherwise a tile
    // reported in one test would still count as used up in the next.
    void TearDown() override
    {
        ExhaustedItemManager::Instance().Clear();
        RunFixture::TearDown();
    }

    // The tile type can be chosen because some conditions depend on the kind of tile that holds
    // them. The effect is taken by value and moved into the tile.
    template <class T = Tile>
    std::shared_ptr<T> Holder(const std::string& id, std::shared_ptr<Effect> effect)
    {
        auto tile = MakeTile<T>(id);
        tile->AddEffect(std::move(effect));
        return tile;
    }
    std::shared_ptr<Monster> MonsterWithHp(const std::string& id, int hp)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        return monster;
    }

    // GoogleTest builds a new fixture object for each test, so this probe starts empty every time.
    // Within one test it may be shared by several conditions, and its record then adds up unless
    // it is cleared.
    std::shared_ptr<TargetedProbe> child = std::make_shared<TargetedProbe>();
};

// With a threshold of 3, the value 3 is refused and 4 accepted, so equality does not count as
// greater.
TEST_F(ConditionTest, GreaterIsStrict)
{
    for (const auto& [value, expected] : {std::pair{3, false}, std::pair{4, true}})
    {
        SCOPED_TRACE(value);
        IfGreater greater(std::make_shared<ValueProvider::ConstantSupplier>(value), 3, child);
        EXPECT_EQ(greater.IsConditionMet(), expected);
    }
}

// The answer is taken when the attack begins and held, not recomputed from the current health. The
// monster drops from 10 to 7 during the first attack and the condition stays true; the second
// attack starts at 7 of 10 and gets false. Without the held answer, a bonus would vanish after the
// first hit of the attack that earned it.
TEST_F(ConditionTest, FullHealthKeepsItsAnswerForTheWholeAttackThatBeganAgainstAnUnhurtMonster)
{
    auto monster = Place(MonsterWithHp("Ogre", 10), 4);
    BeginBattle(*monster);
    auto condition = std::make_shared<IfOpponentHasFullHealth>(child);
    auto sword = Carry(Holder("Sword", condition), 0);
    condition->OnHeroBeganAttack(&RunProvider());
    monster->Hp->Update(-3);
    EXPECT_TRUE(condition->IsConditionMet()) << "after the first hit of the attack";
    condition->OnAfterAttackPhase();
    condition->OnHeroBeganAttack(&RunProvider());
    EXPECT_FALSE(condition->IsConditionMet()) << "the next attack meets a hurt monster";
}

// One tile carries all three conditions, so they are asked about exactly the same situation. Being
// in slot 3 satisfies the first two, while the third also wants the tile to be selected.
TEST_F(ConditionTest, BeltConditionsTellASlotFromASelection)
{
    auto inBelt = std::make_shared<IsActiveInBelt>(child);
    auto ifInBelt = std::make_shared<IfInBelt>(child);
    auto activeChild = std::make_shared<TargetedProbe>();
    auto selected = std::make_shared<ConditionTileActiveInBelt>(activeChild);
    auto tile = MakeTile("Charm");
    tile->AddEffect(inBelt);
    tile->AddEffect(ifInBelt);
    tile->AddEffect(selected);
    EXPECT_FALSE(inBelt->IsConditionMet()) << "not in the belt yet";
    Carry(tile, 3);
    EXPECT_TRUE(inBelt->IsConditionMet());
    EXPECT_TRUE(ifInBelt->IsConditionMet());
    EXPECT_FALSE(selected->IsConditionMet()) << "in a slot but not selected";
    selected->Apply();
    EXPECT_THAT(activeChild->applications, IsEmpty());
    // Reporting the tile as exhausted opens a second way for the child to run: Apply goes through
    // although the tile is still not selected.
    ExhaustedItemManager::Instance().NotifyTileExhausted(tile);
    selected->Apply();
    EXPECT_THAT(activeChild->applications, ElementsAre("apply")) << "used up during the attack";
    // Apply and IsConditionMet disagree here on purpose of the check: the exhausted case is
    // handled in Apply alone, so code that only asks IsConditionMet does not see it.
    EXPECT_FALSE(selected->IsConditionMet());
}

// The item case has a counter of 0 just like the ready ability and is still refused, so the kind
// of tile is tested as well as the counter.
TEST_F(ConditionTest, ChargedMeansAnAbilityWhoseCountersAllStandAtZero)
{
    struct Case
    {
        const char* name;
        bool isAbility;
        int counter;
        bool expected;
    };
    for (const Case& c : {Case{"recharging ability", true, 2, false},
                          Case{"ready ability", true, 0, true}, Case{"item", false, 0, false}})
    {
        SCOPED_TRACE(c.name);
        auto charged = std::make_shared<IfCharged>(child);
        // Both arms are converted to a pointer to Tile because the conditional operator needs a
        // common type, and pointers to Ability and Item do not convert to each other.
        std::shared_ptr<Tile> tile = c.isAbility ? std::shared_ptr<Tile>(MakeTile<Ability>("Bolt"))
                                                 : std::shared_ptr<Tile>(MakeTile<Item>("Sword"));
        // The counter has to sit on the same tile as the condition, which looks for it there.
        tile->AddEffect(std::make_shared<Counter>(c.counter));
        tile->AddEffect(charged);
        EXPECT_EQ(charged->IsConditionMet(), c.expected);
    }
}

// The deck is examined on each application, so the same object first takes the Else branch and,
// once a card has been added, the main one. Either branch receives the target unchanged.
TEST_F(ConditionTest, AnEmptyDeckTurnsToTheAlternative)
{
    auto alternative = std::make_shared<TargetedProbe>();
    auto deckRule = std::make_shared<IfDeckNotEmpty>(child);
    deckRule->Else(alternative);
    auto tile = Holder("Card", deckRule);
    auto target = MakeTile("Target");
    deckRule->Apply(target.get());
    EXPECT_THAT(child->applications, IsEmpty());
    EXPECT_THAT(alternative->applications, ElementsAre("target Target"));
    Dungeon().DungeonDeck.AddCard(MakeTile("Card"));
    deckRule->Apply(target.get());
    EXPECT_THAT(child->applications, ElementsAre("target Target"));
}

TEST_F(ConditionTest, TargetTestsAcceptOnlyTheirTargets)
{
    auto weapon = Place(MakeTile<Item>("Sword"), 2);
    weapon->AsItem()->ItemType = ItemType::Attack;
    auto bow = Place(MakeTile<Item>("Bow"), 3);
    bow->AsItem()->ItemType = ItemType::Ranged;
    auto armour = MakeTile<Item>("Plate");
    armour->AsItem()->ItemType = ItemType::Armor;
    auto ogre = MonsterWithHp("Ogre", 3);
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> condition;
        std::shared_ptr<Tile> target;
        bool applies;
    };
    // Cells 2 and 3 lie on either side of the top row's end, so they pin down its limit. The
    // two-filter cases show that all filters must accept: the ogre passes as a monster both times,
    // but is refused once the excluded id is its own. The armour and the ogre are never placed,
    // since type and filter checks need no position.
    const Case cases[] = {
        {"weapon: melee", std::make_shared<IfTargetIsWeapon>(child), weapon, true},
        {"weapon: ranged", std::make_shared<IfTargetIsWeapon>(child), bow, true},
        {"weapon: armour", std::make_shared<IfTargetIsWeapon>(child), armour, false},
        {"weapon: monster", std::make_shared<IfTargetIsWeapon>(child), ogre, false},
        {"top row: cell 2", std::make_shared<IfTargetIsTopRow>(child), weapon, true},
        {"top row: cell 3", std::make_shared<IfTargetIsTopRow>(child), bow, false},
        {"both filters",
         std::make_shared<IfTileMatchesFilter>(
             std::vector<std::shared_ptr<TileFilter>>{std::make_shared<MonsterFilter>(),
                                                      std::make_shared<NotTileId>("Rat")},
             child),
         ogre, true},
        {"second filter refuses",
         std::make_shared<IfTileMatchesFilter>(
             std::vector<std::shared_ptr<TileFilter>>{std::make_shared<MonsterFilter>(),
                                                      std::make_shared<NotTileId>("Ogre")},
             child),
         ogre, false},
        {"single filter",
         std::make_shared<IfTileMatchesFilter>(std::make_shared<MonsterFilter>(), child), weapon,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one probe, so without this the size would count applications from
        // earlier cases too.
        child->applications.clear();
        auto holder = Holder("Holder", c.condition);
        c.condition->AsRequiresTarget()->Apply(c.target.get());
        EXPECT_EQ(child->applications.size(), c.applies ? 1u : 0u);
    }
}

// The child's channel is set before adjacency is judged. From cell 0, the monster in cell 8 is too
// far away to be hit, yet the child already carries its guid as channel.
TEST_F(ConditionTest, AdjacencyNamesTheTargetMonstersChannelEvenWhenNothingApplies)
{
    auto condition = std::make_shared<IfTargetIsAdjacent>(child);
    Place(Holder("Bomb", condition), 0);
    auto near = Place(MonsterWithHp("Near", 3), 1);
    auto far = Place(MonsterWithHp("Far", 3), 8);
    condition->Apply(far.get());
    EXPECT_EQ(child->timelineChannel, "Far-guid");
    EXPECT_THAT(child->applications, IsEmpty());
    condition->Apply(near.get());
    EXPECT_THAT(child->applications, ElementsAre("target Near"));
    auto potion = Place(MakeTile("Potion"), 3);
    // The channel is rewritten on each application, so a target that is no monster clears the one
    // left by the monsters before it.
    condition->Apply(potion.get());
    EXPECT_EQ(child->timelineChannel, "") << "the default channel for a target that is no monster";
}

// The guard reads the active unit at the moment of applying: the hero blocks the child and the
// minion lets it through, so the single record comes from the second call.
TEST_F(ConditionTest, MinionGuardAppliesWhileAMinionFights)
{
    auto guard = std::make_shared<IfActiveUnitIsMinion>(child);
    auto tile = Holder("Collar", guard);
    auto wolf = Carry(MakeTile<Minion>("Wolf"), 0);
    ActiveHeroManager::Instance().ActiveUnit = &TheHero();
    guard->Apply();
    EXPECT_THAT(child->applications, IsEmpty());
    // The manager is given a raw pointer, so the local wolf must stay alive while the guard reads
    // it.
    ActiveHeroManager::Instance().ActiveUnit = wolf.get();
    guard->Apply();
    EXPECT_THAT(child->applications, SizeIs(1));
}

} // namespace
} // namespace game::testing
