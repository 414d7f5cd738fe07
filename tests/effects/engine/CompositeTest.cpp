/*
 * Wraps recording probe children in composite effects, hangs the composite on a tile, applies it,
 * and reads back what the children noted. Those records show whether a child ran plainly ("apply")
 * or with a target ("target X"), which tile it acted for, and which timeline channel it was given.
 * The composite has to be attached to a tile before it is applied, because the acting tile reaches
 * the children through it. Several tests also change shared state, namely the run, its random
 * generator, the timeline and the tile builder lookup, so the order of steps inside a test
 * matters.
 */
#include "content/TileFactory.h"
#include "core/ActionTask.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "effects/base/composites/ActionEffect.h"
#include "effects/base/composites/ApplyMultiple.h"
#include "effects/base/composites/ApplyNTimes.h"
#include "effects/base/composites/ChooseRandom.h"
#include "effects/base/composites/CloneTarget.h"
#include "effects/base/composites/DoMultipleTimes.h"
#include "effects/base/composites/DynamicDescription.h"
#include "effects/base/composites/MakeCopy.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/OnlyThisTile.h"
#include "effects/base/composites/QueueTimeline.h"
#include "effects/base/composites/RepeatNTimes.h"
#include "effects/base/composites/Select.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/base/filters/MonsterFilter.h"
#include "effects/base/providers/CurrentGoldProvider.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "engine/Random.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "tests/effects/engine/ProbeEffect.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;

class CompositeTest : public RunFixture
{
protected:
    // The builder lookup is static and would outlive the test that installs one, so it is reset
    // here before the base fixture takes down the run.
    void TearDown() override
    {
        TileFactory::SetBuilderLookup({});
        RunFixture::TearDown();
    }

    // Attaches the effect to a new tile with the given id, which is the name that later shows up
    // in a probe's actedFor list. Callers keep the returned pointer in a local even when they
    // never read it, so the tile stays alive while the effect runs.
    std::shared_ptr<Tile> Holder(const std::string& id, const std::shared_ptr<Effect>& effect)
    {
        auto tile = MakeTile(id);
        tile->AddEffect(effect);
        return tile;
    }
    std::shared_ptr<ProbeEffect> Probe() { return std::make_shared<ProbeEffect>(); }
    std::shared_ptr<TargetedProbe> Targeted() { return std::make_shared<TargetedProbe>(); }
};

// With no children the sums stay at 0, the text stays empty, and the two modifiers hand back the
// number they were given (4 and 7) instead of 0.
TEST_F(CompositeTest, AnEmptyMultiEffectAnswersNeutrally)
{
    auto multi = std::make_shared<MultiEffect>();
    auto tile = Holder("Empty", multi);
    multi->Apply();
    EXPECT_EQ(multi->DamageAmount(), 0);
    EXPECT_EQ(multi->MinionAttackAmount(), 0);
    EXPECT_EQ(multi->Description(), "");
    EXPECT_EQ(multi->CreateTileInPlaceOfDeadMonster(nullptr), nullptr);
    EXPECT_EQ(multi->ModifyHealAmount(nullptr, 4), 4);
    EXPECT_EQ(multi->ModifyCost(nullptr, 7), 7);
}

// Three different rules are at work: damage is summed, the minion attack is the last child's
// answer, and the description is the last one that is not empty. For 2, 3, 0 that gives damage 5
// and minion attack 0; the final 0 replaces the 3 instead of being skipped the way an empty text
// is.
TEST_F(CompositeTest, AMultiEffectCombinesItsChildrensAnswersByItsOwnRules)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> descriptions;
        std::vector<int> numbers;
        std::string description;
        int damage;
        int minionAttack;
    };
    const Case cases[] = {
        {"last non-empty description wins",
         {"a text", "", "another text"},
         {2, 3, 0},
         "another text",
         5,
         0},
        {"an empty last description keeps the earlier", {"a text", ""}, {2, 3}, "a text", 5, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto multi = std::make_shared<MultiEffect>();
        for (std::size_t i = 0; i < c.descriptions.size(); ++i)
        {
            auto child = Probe();
            child->description = c.descriptions[i];
            child->damage = c.numbers[i];
            child->minionAttack = c.numbers[i];
            multi->AddEffect(child);
        }
        EXPECT_EQ(multi->Description(), c.description);
        EXPECT_EQ(multi->DamageAmount(), c.damage);
        EXPECT_EQ(multi->MinionAttackAmount(), c.minionAttack);
    }
}

// The health is threaded through the children in order, and a null rule yields 0 instead of
// passing the value on. Starting from 1: the first child makes 3, the second drops it to 0, the
// third makes 5. If the null rule were skipped, the result would be 8.
TEST_F(CompositeTest, AChildWithoutADiscardRuleTurnsTheRunningHealthIntoZero)
{
    auto addTwo = Probe();
    addTwo->AdjustHealthRecoveryFromDiscarding = [](int health, Tile*) { return health + 2; };
    auto withoutRule = Probe();
    withoutRule->AdjustHealthRecoveryFromDiscarding = nullptr;
    auto addFive = Probe();
    addFive->AdjustHealthRecoveryFromDiscarding = [](int health, Tile*) { return health + 5; };
    MultiEffect multi({addTwo, withoutRule, addFive});
    EXPECT_EQ(multi.AdjustHealthRecoveryFromDiscarding(1, nullptr), 5);
}

// The channel is copied to the children only on the targeted path. There each child is called in
// the form it supports: the plain probe still gets a plain call, while the targeted one receives
// the target. Both keep acting for the tile that holds the composite, not for the target.
TEST_F(CompositeTest, AMultiEffectAimedAtATargetHandsItsChannelToEveryChild)
{
    auto plain = Probe();
    auto targeted = Targeted();
    auto multi =
        std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{plain, targeted});
    auto tile = Holder("Holder", multi);
    multi->timelineChannel = "monster-guid";
    multi->Apply();
    EXPECT_EQ(plain->timelineChannel, "") << "the plain application leaves the channels alone";
    auto target = MakeTile("Target");
    EXPECT_TRUE(multi->AsRequiresTarget()->Apply(target.get()));
    EXPECT_EQ(plain->timelineChannel, "monster-guid");
    EXPECT_EQ(targeted->timelineChannel, "monster-guid");
    EXPECT_THAT(plain->applications, ElementsAre("apply", "apply"));
    EXPECT_THAT(targeted->applications, ElementsAre("apply", "target Target"));
    EXPECT_THAT(targeted->actedFor, ElementsAre("Holder", "Holder"));
}

// Both wrappers treat a count of zero or below as no passes at all, so -2 leaves the child
// untouched.
TEST_F(CompositeTest, RepeatingComposites)
{
    struct Case
    {
        const char* name;
        int times;
        std::size_t applications;
    };
    for (const Case& c : {Case{"none", 0, 0}, Case{"negative", -2, 0}, Case{"three", 3, 3}})
    {
        SCOPED_TRACE(c.name);
        auto counted = std::make_shared<CountedNumber>(c.times);
        auto child = Probe();
        auto wrapper = std::make_shared<DoMultipleTimes>(counted, child);
        auto tile = Holder("Wrapper", wrapper);
        wrapper->Apply();
        EXPECT_EQ(child->applications.size(), c.applications);
        EXPECT_EQ(counted->reads, 1) << "the count is read once per application";
        auto repeated = Probe();
        RepeatNTimes repeat(c.times, repeated);
        // The return value tells whether there was a child to repeat, not whether it ran: it is
        // true even for the counts 0 and -2, and false only in the null child check after the
        // loop.
        EXPECT_TRUE(repeat.Apply(nullptr));
        EXPECT_EQ(repeated->applications.size(), c.applications);
    }
    EXPECT_FALSE(RepeatNTimes(2, nullptr).Apply(nullptr)) << "without a child";
}

// Only the wrapper is attached to a tile, so the three "Wrapper" entries prove that it passes its
// own tile down to the child on each pass.
TEST_F(CompositeTest, TimesWrapsTheEffectAndGivesItTheWrappersTile)
{
    auto child = Probe();
    auto wrapper = child->Times(3);
    ASSERT_NE(wrapper, child);
    auto tile = Holder("Wrapper", wrapper);
    wrapper->Apply();
    EXPECT_THAT(child->actedFor, ElementsAre("Wrapper", "Wrapper", "Wrapper"));
}

// The child changes the count while the loop is running, which tells a fresh read per pass from a
// single read up front: reading once would give 2 passes, not 3.
TEST_F(CompositeTest, ApplyMultipleAsksForTheCountBeforeEveryPass)
{
    auto counted = std::make_shared<CountedNumber>(2);
    auto child = std::make_shared<ActionEffect>([counted] { counted->value = 4; });
    auto multiple = std::make_shared<ApplyMultiple>(child, counted);
    auto tile = Holder("Multiple", multiple);
    int passes = 0;
    // Replaces the action given to the constructor. Passes one and two leave the count at 4, so
    // the loop goes on; pass three sets it to 0, and the read before a fourth pass ends the loop.
    child->Action = [&] { counted->value = ++passes < 3 ? 4 : 0; };
    multiple->Apply();
    EXPECT_EQ(passes, 3) << "the count changed while the passes ran";
}

// Targeted and plain applications draw on the same budget of 2. The plain call still reaches the
// child through its targeted form, with no target, which the probe records as "target -". The
// third call is refused and leaves no record.
TEST_F(CompositeTest, ApplyNTimesSpendsItselfAndTellsThePerkStickerOnlyDuringADungeon)
{
    auto child = Targeted();
    auto limited = std::make_shared<ApplyNTimes>(2, child);
    auto tile = Holder("Perk", limited);
    auto target = MakeTile("Target");
    EXPECT_TRUE(limited->Apply(target.get()));
    limited->Apply();
    EXPECT_FALSE(limited->Apply(target.get()));
    EXPECT_THAT(child->applications, ElementsAre("target Target", "target -"));
    EXPECT_FALSE(limited->CanThisTileActivate(nullptr)) << "spent, during a dungeon";
    EXPECT_TRUE(limited->CanThisTileActivate(target.get())) << "the tile's own check never blocks";
    // The effect is still spent at this point. Removing the dungeon state is the only change, and
    // it turns the answer to the same null query from false to true.
    CurrentRun::Instance().SetDungeonState(nullptr);
    EXPECT_TRUE(limited->CanThisTileActivate(nullptr)) << "between dungeons";
}

// The only tile on the board is no monster, so the filter leaves nothing to pick from. The
// generator must then stay untouched, since an extra draw would shift the random results that come
// after it in a seeded run.
TEST_F(CompositeTest, ChooseRandomWithNoAcceptedCellOffersNothing)
{
    Place(MakeTile("Potion"), 0);
    auto child = Targeted();
    auto select =
        std::make_shared<Select>(std::make_shared<ChooseRandom>(std::make_shared<MonsterFilter>()));
    select->AndApply(child);
    auto tile = Holder("Picker", select);
    const auto before = Meta().Rng.SaveState();
    select->Apply();
    EXPECT_TRUE(child->applications.empty());
    EXPECT_EQ(Meta().Rng.SaveState(), before) << "nothing was drawn";
}

// Select evaluates its random pick more than once, and the earlier picks are thrown away. The
// number of draws is part of the behaviour: evaluating the selector more or less often would
// change both the chosen monster and what later code draws from the same seed.
TEST_F(CompositeTest, SelectOverARandomPickDrawsThreeTimesAndActsOnTheThirdDraw)
{
    Place(MakeTile<Monster>("Left"), 3);
    Place(MakeTile<Monster>("Right"), 5);
    Meta().Rng = engine::Random(1234);
    // A second generator with the same seed predicts the outcome. Two draws are discarded, and the
    // third indexes the candidates in cell order: 0 is Left in cell 3, 1 is Right in cell 5.
    engine::Random replay(1234);
    replay.Next(2);
    replay.Next(2);
    const std::string expected = replay.Next(2) == 0 ? "Left" : "Right";

    auto child = Targeted();
    auto select =
        std::make_shared<Select>(std::make_shared<ChooseRandom>(std::make_shared<MonsterFilter>()));
    select->AndApply(child);
    auto tile = Holder("Picker", select);
    select->Apply();
    EXPECT_THAT(child->applications, ElementsAre("target " + expected));
    // Comparing the next value of both generators shows that they are still in step, which also
    // catches a draw made after the pick.
    EXPECT_EQ(Meta().Rng.Next(), replay.Next()) << "exactly three draws";
}

// Without a target, each listed monster serves both as the target and as the tile the child acts
// for. With one, the child still runs once per listed monster, but both times it acts for the tile
// holding the Select. The listing follows the cells, so Bat in 1 comes before Rat in 7.
TEST_F(CompositeTest, SelectGivesATargetedEffectTheListedTileOnlyWithoutATarget)
{
    Place(MakeTile<Monster>("Bat"), 1);
    Place(MakeTile<Monster>("Rat"), 7);
    auto child = Targeted();
    auto select =
        std::make_shared<Select>(std::make_shared<TargetTypeAllMonsters>())->AndApply(child);
    auto tile = Holder("Chain", select);
    select->Apply();
    EXPECT_THAT(child->applications, ElementsAre("target Bat", "target Rat"));
    EXPECT_THAT(child->actedFor, ElementsAre("Bat", "Rat"));
    // Both records are emptied so that the second round is judged alone.
    child->applications.clear();
    child->actedFor.clear();
    auto aim = MakeTile("Aim");
    EXPECT_TRUE(select->Apply(aim.get()));
    EXPECT_THAT(child->actedFor, ElementsAre("Chain", "Chain"));
}

// In contrast to a targeted child, a child that takes a unit receives the listed monster as an
// argument while its acting tile remains the Select's. The check compares addresses, so it must be
// that very monster and not a copy.
TEST_F(CompositeTest, SelectHandsAUnitTakingEffectEachListedUnit)
{
    auto bat = Place(MakeTile<Monster>("Bat"), 1);
    auto child = std::make_shared<UnitProbe>();
    auto select =
        std::make_shared<Select>(std::make_shared<TargetTypeAllMonsters>())->AndApply(child);
    auto tile = Holder("Healer", select);
    select->Apply();
    ASSERT_EQ(child->units.size(), 1u);
    EXPECT_EQ(child->units.front(), static_cast<Unit*>(bat.get()));
    EXPECT_THAT(child->actedFor, ElementsAre("Healer"))
        << "a plain effect acts for the Select's tile";
}

// The held task runs its action at once but does not report completion, so it blocks the queue.
// Applying the wrapper therefore only queues the child, which runs when the held task is completed
// by hand.
TEST_F(CompositeTest, QueueTimelineRunsItsChildBehindWhatWasQueuedBefore)
{
    std::vector<std::string> order;
    auto held = std::make_shared<Task>();
    held->SetAction([&](Task&) { order.push_back("held task"); });
    Timeline::Instance().QueueAction(held);
    auto child = std::make_shared<ActionEffect>([&] { order.push_back("child"); });
    auto deferred = std::make_shared<QueueTimeline>(child);
    auto tile = Holder("Later", deferred);
    deferred->Apply();
    EXPECT_THAT(order, ElementsAre("held task"));
    held->NotifyCompletion();
    EXPECT_THAT(order, ElementsAre("held task", "child"));
    EXPECT_TRUE(deferred->Apply(tile.get())) << "a child that takes no target is not queued";
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

// The target serves only as a check against the holder's own tile. It is not passed on, so the
// child records "apply".
TEST_F(CompositeTest, OnlyThisTileActsOnlyForItsOwnTile)
{
    auto child = Targeted();
    auto only = std::make_shared<OnlyThisTile>(child);
    auto tile = Holder("Own", only);
    auto other = MakeTile("Other");
    EXPECT_FALSE(only->Apply(other.get()));
    EXPECT_TRUE(only->Apply(tile.get()));
    EXPECT_THAT(child->applications, ElementsAre("apply"))
        << "plainly, although the child takes a target";
}

// Both composites act on a copy of the target but differ in whom the child acts for: MakeCopy uses
// the tile holding it, CloneTarget the original target.
TEST_F(CompositeTest, CopiesAreMadeDuringPlayAndTheTargetIsLeftAlone)
{
    // Copying needs a builder for the tile's id, so this lookup answers each id with a bare tile.
    TileFactory::SetBuilderLookup([](const std::string& id) -> TileFactory::Builder
                                  { return [id] { return std::make_shared<Tile>(); }; });
    auto target = MakeTile("Sword");
    auto copied = Targeted();
    auto copy = std::make_shared<MakeCopy>(copied);
    auto maker = Holder("Copier", copy);
    EXPECT_TRUE(copy->Apply(target.get()));
    EXPECT_THAT(copied->applications, ElementsAre("target Sword"));
    EXPECT_THAT(copied->actedFor, ElementsAre("Copier"));

    auto cloned = Targeted();
    auto clone = std::make_shared<CloneTarget>(cloned, true);
    auto cloner = Holder("Cloner", clone);
    EXPECT_TRUE(clone->Apply(target.get()));
    EXPECT_THAT(cloned->actedFor, ElementsAre("Sword")) << "the child acts for the original target";
    // The original must keep its identity: it is not marked as spawned and its guid does not
    // change.
    EXPECT_FALSE(target->IsSpawned);
    EXPECT_EQ(target->Guid, "Sword-guid");
    EXPECT_FALSE(CloneTarget().Apply(target.get())) << "without a child";
}

// The tile sits in a board cell and not in the belt, so the child is neither run at once nor by
// the end of the call.
TEST_F(CompositeTest, WaitForBeltDoesNothingForATileOnTheBoard)
{
    auto child = Probe();
    auto wait = std::make_shared<WaitForBelt>(child);
    auto tile = Place(Holder("Board", wait), 0);
    wait->Apply();
    EXPECT_TRUE(child->applications.empty());
}

// Placeholders are filled by position, from a fixed number or from a provider that is asked again
// on each call. That is why the text follows the gold from 3 to 7 after 4 is added, without
// rebuilding the description.
TEST_F(CompositeTest, ADynamicDescriptionReadsItsNumbersWhenShown)
{
    DynamicDescription description("Costs {0} of your {1} gold",
                                   {5, std::make_shared<CurrentGoldProvider>()});
    Dungeon().Gold = 3;
    EXPECT_EQ(description.Description(), "Costs 5 of your 3 gold");
    Dungeon().UpdateGold(4);
    EXPECT_EQ(description.Description(), "Costs 5 of your 7 gold");
    // An ActionEffect built without an action can be applied and simply does nothing that throws.
    EXPECT_NO_THROW(ActionEffect().Apply());
}

} // namespace
} // namespace game::testing
