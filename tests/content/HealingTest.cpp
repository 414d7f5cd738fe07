/*
 * Checks healing, changes to the hero's maximum hit points, and the hit points paid or gained when
 * a tile is taken. Tests set the hero's hit points, put tiles in the belt or on the board, apply
 * an effect or queue a task, and read the hit points back. Some effects act at once, while others
 * queue work on the timeline, so those tests call Settle before they look. HealingTest holds the
 * shared setup; MaxHealthTest and HealthPriceTest build on it with helpers that take and drop
 * tiles through the real tasks.
 */
#include "audio/Sounds.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/View.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/healing/HealOnUse.h"
#include "effects/items/healing/HealTarget.h"
#include "effects/items/healing/HealthBonusOnAcquire.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "effects/items/healing/IncreaseMaxHpForTarget.h"
#include "effects/items/healing/MaxHealth.h"
#include "effects/items/healing/ModifyHealthOnAcquire.h"
#include "effects/items/healing/ModifyHeroHealing.h"
#include "effects/items/healing/RestoreHealthToFull.h"
#include "effects/items/healing/SetHealth.h"
#include "effects/items/healing/SwapCurrentHealthWithTarget.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/TileExt.h"
#include "rules/ActiveHeroManager.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/SteppedRunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A task that does nothing and never finishes by itself. It occupies the timeline until the test
// calls NotifyCompletion.
class HoldTask final : public Task
{
public:
    void Play() override {}
};

// A selector that gives the same unit each time. It keeps a plain pointer, so the unit must
// outlive the effect that uses it.
class FixedUnit final : public IProvidesValue<Unit*>
{
public:
    explicit FixedUnit(Unit* unit) : _unit(unit) {}
    Unit* Value() const override { return _unit; }

private:
    Unit* _unit;
};

// Replaces the Stat so that a minion can start wounded.
std::shared_ptr<Minion> MinionWithHp(const std::string& id, int current, int max)
{
    auto minion = MakeTile<Minion>(id);
    minion->Hp = std::make_unique<Stat>(current, max);
    return minion;
}

class HealingTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        SteppedRunFixture::SetUp();
        // A monster still to come keeps the dungeon going, so that tiles can be taken.
        Dungeon().DungeonDeck.AddCard(MonsterWithHp("Rat", 5));
    }
    // Swaps in a new Stat and keeps the same hero object. Bonuses to the maximum booked on the old
    // Stat are gone, while pointers to the hero stay valid.
    void SetHero(int current, int max) { TheHero().Hp = std::make_unique<Stat>(current, max); }
    int HeroHp() { return TheHero().CurrentHp(); }
    int HeroMax() { return TheHero().MaxHp(); }

    // Blocks what is queued after it, so a test can tell an immediate effect from a queued one.
    // The caller must complete the returned task before queued heals can run.
    std::shared_ptr<HoldTask> HoldMainChannel()
    {
        auto hold = std::make_shared<HoldTask>();
        Timeline::Instance().QueueAction(hold);
        return hold;
    }
};

// A heal of 3 passes the belt, the board's curses and then the perks. The sum is floored on the
// way as well as at the end: a belt change of -5 gives 0, and a perk of +2 then makes 2, where a
// single sum would give 0.
TEST_F(HealingTest, TheHerosHealingPassesTheBeltTheCursesOnTheBoardAndThePerksNeverBelowNothing)
{
    struct Case
    {
        const char* name;
        int beltChange;
        int curseChange;
        // Carried by a board tile that is not marked as a curse, so it must have no effect.
        int plainAbilityChange;
        int perkChange;
        int healed;
    };
    const std::vector<Case> cases{
        {"no modifiers", 0, 0, 0, 0, 3},
        {"a belt tile and a curse on the board", -1, -1, 0, 0, 1},
        {"a belt tile taking more than the heal", -5, 0, 0, 0, 0},
        {"a perk adding to it", 0, 0, 0, 2, 5},
        {"a floored belt step then a perk", -5, 0, 0, 2, 2},
        {"an ability on the board that is no curse", 0, 0, -1, 0, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHero(10, 20);
        if (c.beltChange != 0)
        {
            Carry(ItemWith("Ring", ItemType::Other,
                           {std::make_shared<ModifyHeroHealing>(c.beltChange)}),
                  0);
        }
        if (c.curseChange != 0)
        {
            auto curse = Place(
                AbilityWith("Curse", {std::make_shared<ModifyHeroHealing>(c.curseChange)}), 1);
            // The flag is what makes the board tile count; the ability in the next block has the
            // same effect without it and is ignored.
            curse->IsCurse = true;
        }
        if (c.plainAbilityChange != 0)
        {
            Place(AbilityWith("Chant", {std::make_shared<ModifyHeroHealing>(c.plainAbilityChange)}),
                  2);
        }
        if (c.perkChange != 0)
        {
            GivePerk(std::make_shared<ModifyHeroHealing>(c.perkChange));
        }
        // The potion sits in slot 3, clear of the ring in slot 0.
        auto potion = Carry(ItemWith("Potion", ItemType::Potion, {std::make_shared<Heal>(3)}), 3);
        potion->ApplyEffects();
        Settle();
        EXPECT_EQ(HeroHp(), 10 + c.healed);

        // All cases share one run, so belt, board and perks are emptied before the next one.
        for (int slot = 0; slot < 4; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        TheHero().Perks.clear();
    }
}

// While the timeline is held only the tonic has worked: 10 + 2 = 12. The potion was applied first,
// yet its 3 arrive only after the hold is released, making 15.
TEST_F(HealingTest, HealOnUseHealsInsideTheStepButHealWaitsForItsTurn)
{
    SetHero(10, 20);
    auto hold = HoldMainChannel();
    auto potion = ItemWith("Potion", ItemType::Potion, {std::make_shared<Heal>(3)});
    auto tonic = ItemWith("Tonic", ItemType::Potion, {std::make_shared<HealOnUse>(2)});
    potion->ApplyEffects();
    tonic->ApplyEffects();
    EXPECT_EQ(HeroHp(), 12);
    hold->NotifyCompletion();
    Settle();
    EXPECT_EQ(HeroHp(), 15);
}

// Both kinds of heal are tried, the queued one and the immediate one; neither brings a hero back
// from 0.
TEST_F(HealingTest, AHeroAtNoHitPointsIsPastHealing)
{
    SetHero(0, 20);
    ItemWith("Potion", ItemType::Potion, {std::make_shared<Heal>(3)})->ApplyEffects();
    ItemWith("Tonic", ItemType::Potion, {std::make_shared<HealOnUse>(2)})->ApplyEffects();
    Settle();
    EXPECT_EQ(HeroHp(), 0);
}

// The expected values start from the base constant, so they follow a change to it. The last case
// needs that base to be at most 5, as it expects -5 to bring the heal to nothing.
TEST_F(HealingTest, ADiscardRestoresTheBaseChangedByTheDiscardedTileAndTheBoardsCurses)
{
    struct Case
    {
        const char* name;
        int ownChange;
        int curseChange;
        int healed;
    };
    const std::vector<Case> cases{
        {"a plain discard", 0, 0, Numbers::Hero::BASE_HP_FROM_DISCARD},
        {"the tile's own change", 1, 0, Numbers::Hero::BASE_HP_FROM_DISCARD + 1},
        {"a curse lowers the heal", 0, -1, Numbers::Hero::BASE_HP_FROM_DISCARD - 1},
        {"never below nothing", -5, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHero(10, 20);
        // Clears the curse of the case before, which would otherwise lower this heal too.
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        auto junk = Place(ItemWith("Junk", ItemType::Other, {}), 0);
        if (c.ownChange != 0)
        {
            junk->AddEffect(std::make_shared<ModifyHeroHealing>(c.ownChange));
        }
        if (c.curseChange != 0)
        {
            Place(AbilityWith("Curse", {std::make_shared<ModifyHeroHealing>(c.curseChange)}), 8)
                ->IsCurse = true;
        }
        Timeline::Instance().QueueAction(
            std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), junk, nullptr, nullptr));
        Settle();
        EXPECT_EQ(HeroHp(), 10 + c.healed);
    }
}

// A raise adds to both values: 9 of 10 becomes 10 of 11. For a loss, the table leaves hit points
// below the new maximum alone, 8 of 10 becoming 8 of 9, but takes 9 of 10 to 8 of 9. The loss
// stops at 1 hit point: 5 of 10 with -6 ends at 1 of 4.
TEST_F(HealingTest, ARaisedMaximumHealsAndALoweredOneCostsOnlyWhatIsAboveIt)
{
    struct Case
    {
        int change;
        int current;
        int max;
        int currentAfter;
        int maxAfter;
    };
    const std::vector<Case> cases{
        {1, 9, 10, 10, 11}, {-1, 10, 10, 9, 9}, {-1, 9, 10, 8, 9}, {-1, 8, 10, 8, 9},
        {-1, 1, 10, 1, 9},  {-2, 1, 10, 1, 8},  {-6, 5, 10, 1, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.change) + " at " + std::to_string(c.current) + "/" +
                     std::to_string(c.max));
        SetHero(c.current, c.max);
        auto tome =
            ItemWith("Tome", ItemType::Other, {std::make_shared<IncreaseHeroMaxHp>(c.change)});
        tome->ApplyEffects();
        EXPECT_EQ(HeroHp(), c.currentAfter);
        EXPECT_EQ(HeroMax(), c.maxAfter);
    }
}

// The hero has 3 of 10 and the ogre 12 of 12. The hero would receive 12 but is held at 10, the
// ogre drops to 3, and neither maximum moves. A tile that is no unit is refused and nothing
// changes.
TEST_F(HealingTest, SwappingExchangesCurrentHitPointsEachWithinItsOwnMaximum)
{
    SetHero(3, 10);
    auto monster = Place(MonsterWithHp("Ogre", 12), 4);
    auto swap = std::make_shared<SwapCurrentHealthWithTarget>();
    Carry(ItemWith("Mirror", ItemType::Armor, {swap}), 0);
    EXPECT_TRUE(swap->Apply(monster.get()));
    EXPECT_EQ(HeroHp(), 10);
    EXPECT_EQ(monster->CurrentHp(), 3);
    EXPECT_EQ(monster->MaxHp(), 12);

    auto sword = Place(ItemWith("Sword", ItemType::Attack, {}), 5);
    EXPECT_FALSE(swap->Apply(sword.get()));
    EXPECT_EQ(HeroHp(), 10);
}

// The order is the selector's unit, then a unit handed in, then the hero. The unit chosen starts
// at 2 and must end at 5, and GetTarget must name the same one.
TEST_F(HealingTest, HealTargetHealsTheUnitItResolvesInOrder)
{
    auto pet = MinionWithHp("Wolf", 2, 10);
    auto other = MinionWithHp("Bat", 2, 10);
    struct Case
    {
        const char* name;
        // Builds a new effect per case, because SetTarget leaves a target behind in the effect.
        std::function<std::shared_ptr<HealTarget>()> make;
        Unit* handedIn;
        Unit* healed;
    };
    const std::vector<Case> cases{
        {"no target heals the hero", [] { return std::make_shared<HealTarget>(3, nullptr); },
         nullptr, &TheHero()},
        {"the selector's unit",
         [&] { return std::make_shared<HealTarget>(3, std::make_shared<FixedUnit>(other.get())); },
         nullptr, other.get()},
        {"the selector wins over a unit handed in",
         [&] { return std::make_shared<HealTarget>(3, std::make_shared<FixedUnit>(other.get())); },
         pet.get(), other.get()},
        {"a unit handed in by a selection", [] { return std::make_shared<HealTarget>(3, nullptr); },
         other.get(), other.get()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHero(2, 10);
        other->Hp->Set(2);
        auto heal = c.make();
        auto tile = ItemWith("Salve", ItemType::Other, {heal});
        if (c.handedIn != nullptr)
        {
            heal->SetTarget(c.handedIn);
        }
        heal->Apply();
        Settle();
        EXPECT_EQ(c.healed->CurrentHp(), 5);
        EXPECT_EQ(heal->GetTarget(), c.healed);
    }
}

// This constructor takes the minion itself instead of a selector. The hero stays at 2, so the
// fallback to the hero is not used.
TEST_F(HealingTest, AHealMadeForAMinionHealsTheMinionItSitsOn)
{
    SetHero(2, 10);
    auto pet = MinionWithHp("Wolf", 2, 10);
    auto heal = std::make_shared<HealTarget>(3, pet.get());
    pet->AddEffect(heal);
    heal->Apply();
    Settle();
    EXPECT_EQ(pet->CurrentHp(), 5);
    EXPECT_EQ(HeroHp(), 2);
}

// The return value tells whether the hero was filled, not whether anything was. With false the
// minion goes from 2 to 10 and Apply still answers false; with true the hero is filled although a
// minion is handed in.
TEST_F(HealingTest, RestoringToFullFillsAMinionButCountsOnlyTheHerosFillAsAUse)
{
    SetHero(2, 10);
    auto pet = MinionWithHp("Wolf", 2, 10);
    RestoreHealthToFull forMinions(false);
    EXPECT_FALSE(forMinions.Apply(pet.get()));
    EXPECT_EQ(pet->CurrentHp(), 10);
    EXPECT_EQ(HeroHp(), 2);

    auto forHero = std::make_shared<RestoreHealthToFull>(true);
    auto elixir = ItemWith("Elixir", ItemType::Potion, {forHero});
    EXPECT_TRUE(forHero->Apply(pet.get()));
    EXPECT_EQ(HeroHp(), 10);
}

// With no unit fighting, the belt minion itself goes from 4 of 10 to 6 of 12. Once the copy is the
// active unit, the same calls on the belt minion change the copy instead, and the belt minion
// keeps its values.
TEST_F(HealingTest, RaisingOrHealingAMinionReachesItsFightingCopyWhileTheCopyFights)
{
    auto pet = Carry(MinionWithHp("Wolf", 4, 10), 0);
    // The copy the battle sends in, made as every tile copy is.
    auto copy = std::dynamic_pointer_cast<Minion>(TileExt::Clone(pet.get()));
    ASSERT_NE(copy, nullptr);
    // Adds 2 to the maximum and to the current hit points alike.
    IncreaseMaxHpForTarget raise(2);

    EXPECT_TRUE(raise.Apply(pet.get()));
    EXPECT_EQ(pet->CurrentHp(), 6);
    EXPECT_EQ(pet->MaxHp(), 12);

    // From here on the copy, made at 4 of 10 before the first raise, stands in for the belt
    // minion.
    ActiveHeroManager::Instance().ActiveUnit = copy.get();
    EXPECT_TRUE(raise.Apply(pet.get()));
    EXPECT_EQ(pet->MaxHp(), 12);
    EXPECT_EQ(copy->CurrentHp(), 6);
    EXPECT_EQ(copy->MaxHp(), 12);
    // A heal meant for the belt minion goes to the copy too.
    auto heal = std::make_shared<HealTarget>(3, std::make_shared<FixedUnit>(pet.get()));
    ItemWith("Salve", ItemType::Other, {heal});
    heal->Apply();
    Settle();
    // 6 + 3 on the copy; the belt minion the selector named stays at 6.
    EXPECT_EQ(copy->CurrentHp(), 9);
    EXPECT_EQ(pet->CurrentHp(), 6);

    auto sword = ItemWith("Sword", ItemType::Attack, {});
    EXPECT_FALSE(raise.Apply(sword.get()));
}

// 50 is cut to the maximum of 10.
TEST_F(HealingTest, SetHealthKeepsWithinTheMaximum)
{
    SetHero(5, 10);
    ItemWith("Vial", ItemType::Potion, {std::make_shared<SetHealth>(50)})->ApplyEffects();
    EXPECT_EQ(HeroHp(), 10);
}

// Takes and drops armour through the belt tasks, because the maximum is raised on entering the
// belt and taken back on leaving it.
class MaxHealthTest : public HealingTest
{
protected:
    std::shared_ptr<Item> Armour(int amount)
    {
        // The order matters: the saving test fetches MaxHealth as the second effect.
        return ItemWith("Vest", ItemType::Armor,
                        {std::make_shared<AddBlock>(1), std::make_shared<MaxHealth>(amount)});
    }
    void Take(const std::shared_ptr<Tile>& tile)
    {
        // The last argument announces the tile to its effects. The test for an unannounced tile
        // passes false there and gets no raise.
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(tile, true, true));
        Settle();
    }
    // The tile must be in the belt, since its slot is looked up before the task is queued.
    void Drop(const std::shared_ptr<Tile>& tile)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<RemoveTileInBeltTask>(&TheBelt(), TheBelt().IndexOfTile(tile.get())));
        Settle();
    }
};

// A vest worth 4 takes a hero at 15 of 20 to 19 of 24. Dropping it lowers only the maximum, so 19
// stays, while a hero at 24 of 24 is cut to 20.
TEST_F(MaxHealthTest, TakingItRaisesTheMaximumOnceAndHealsByTheSameAmount)
{
    struct Case
    {
        const char* name;
        int current;
        int heldAfter;
        int droppedAfter;
    };
    const std::vector<Case> cases{
        {"wounded", 15, 19, 19},
        {"at full health", 20, 24, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHero(c.current, 20);
        auto vest = Armour(4);
        Take(vest);
        ASSERT_TRUE(TheBelt().ContainsTile(vest.get()));
        EXPECT_EQ(HeroMax(), 24);
        EXPECT_EQ(HeroHp(), c.heldAfter);
        Drop(vest);
        EXPECT_EQ(HeroMax(), 20);
        EXPECT_EQ(HeroHp(), c.droppedAfter);
    }
}

// The hero starts with a bonus of 2 from elsewhere: 20 + 2 + 4 + 1 = 27. Dropping the vest leaves
// 23 and dropping the cap 22, so the foreign bonus survives both.
TEST_F(MaxHealthTest, SeveralSourcesOfTheSameMaximumEachTakeBackOnlyTheirOwn)
{
    SetHero(20, 20);
    TheHero().Hp->UpdateBonusMax(2);
    auto vest = Armour(4);
    auto cap = Armour(1);
    Take(vest);
    Take(cap);
    EXPECT_EQ(HeroMax(), 27);
    Drop(vest);
    EXPECT_EQ(HeroMax(), 23);
    Drop(cap);
    EXPECT_EQ(HeroMax(), 22);
}

// The effect takes back only what it has added. Lowering the maximum by 4 regardless would leave
// the hero at 16.
TEST_F(MaxHealthTest, ATileThatEnteredTheBeltUnannouncedTakesNothingWhenItLeaves)
{
    SetHero(20, 20);
    auto vest = Armour(4);
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(vest, true, false));
    Settle();
    EXPECT_EQ(HeroMax(), 20);
    Drop(vest);
    EXPECT_EQ(HeroMax(), 20);
    EXPECT_EQ(HeroHp(), 20);
}

// The effect must save that its raise has been made. It is swapped for its loaded copy while the
// vest is in the belt; a copy that had forgotten the raise would leave the maximum at 24.
TEST_F(MaxHealthTest, ASavedTileStillTakesBackWhatItAdded)
{
    SetHero(20, 20);
    auto vest = Armour(4);
    Take(vest);
    const std::shared_ptr<Effect> booked = vest->EffectsReadOnly()[1];
    std::shared_ptr<Effect> loaded;
    engine::FromJsonText(engine::ToJsonText(booked), loaded);
    ASSERT_NE(loaded, nullptr);
    // The old effect goes first, so that only the loaded copy answers when the vest is dropped.
    vest->RemoveEffect(booked.get());
    vest->AddEffect(loaded);
    Drop(vest);
    EXPECT_EQ(HeroMax(), 20);
}

class HealthPriceTest : public HealingTest
{
protected:
    // A cursed idol, used up when taken as curses are unless it is kept in the belt.
    std::shared_ptr<Item> Idol(int price, bool isKept = false)
    {
        auto idol =
            ItemWith("Idol", ItemType::Other, {std::make_shared<HealthBonusOnAcquire>(price)});
        // SkipInventory makes the idol pass by the belt when taken; a kept idol enters it like
        // other tiles.
        idol->SkipInventory = !isKept;
        return idol;
    }
    // The tile must already lie on the board. Its price is settled by queued steps, so the hit
    // points can be read only after Settle.
    void TakeFromBoard(const std::shared_ptr<Tile>& tile)
    {
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(tile, true));
        Settle();
    }
};

// One sum is settled per take: price -2 and perk +3 make a gift of 1, from 10 to 11. The kept idol
// could be met both in the belt and on the board, and counting it twice would give 6 instead of 8.
TEST_F(HealthPriceTest, TakingATileSettlesTheSumOfItsPriceAndTheGiftsAroundIt)
{
    struct Case
    {
        const char* name;
        int price;
        int beltGift;
        int perkGift;
        int hpAfter;
        bool isKept = false;
    };
    const std::vector<Case> cases{
        {"a price in hit points", -2, 0, 0, 8},
        {"a belt tile lowers the price", -2, 1, 0, 9},
        {"a perk turns it into a gift", -2, 0, 3, 11},
        {"a gift of its own", 2, 0, 0, 12},
        // In the belt before its price is settled, and still on the board: counted once.
        {"a kept tile's price", -2, 0, 0, 8, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHero(10, 20);
        // Perks and belt are emptied first, since gifts and a kept idol from earlier cases would
        // join the sum.
        TheHero().Perks.clear();
        for (int slot = 0; slot < 4; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        if (c.beltGift != 0)
        {
            Carry(ItemWith("Charm", ItemType::Other,
                           {std::make_shared<ModifyHealthOnAcquire>(
                               std::make_shared<SettableNumber>(c.beltGift))}),
                  3);
        }
        if (c.perkGift != 0)
        {
            GivePerk(std::make_shared<ModifyHealthOnAcquire>(
                std::make_shared<SettableNumber>(c.perkGift)));
        }
        TakeFromBoard(Place(Idol(c.price, c.isKept), 4));
        EXPECT_EQ(HeroHp(), c.hpAfter);
    }
}

// The shield's 5 block is more than the price of 2, yet the hero still falls from 10 to 8. The
// spawned copy leaves the board as usual and costs nothing, so 8 stays.
TEST_F(HealthPriceTest, ThePriceIgnoresBlockAndIsWaivedForASpawnedCopy)
{
    SetHero(10, 20);
    auto shield = Carry(ItemWith("Shield", ItemType::Armor, {std::make_shared<AddBlock>(5)}), 0);
    // The shield is selected as well as carried, so that its block would have a chance to count.
    TheBelt().SelectTile(shield, true);
    TakeFromBoard(Place(Idol(-2), 4));
    EXPECT_EQ(HeroHp(), 8);

    auto copy = Place(Idol(-2), 4);
    copy->IsSpawned = true;
    TakeFromBoard(copy);
    EXPECT_EQ(TheBoard().IndexOfTile(copy.get()), -1);
    EXPECT_EQ(HeroHp(), 8);
}

// Fire needs both a negative price and a view of the tile. Without the view the fire on the hero
// is left out too.
TEST_F(HealthPriceTest, APriceShowsFireOnTheTileAndTheHeroWhenTheTileIsOnShow)
{
    struct Case
    {
        const char* name;
        int price;
        bool hasView;
        bool showsFire;
    };
    const std::vector<Case> cases{
        {"a price on show", -2, true, true},
        {"a gift on show", 2, true, false},
        {"a price without a view", -2, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHero(10, 20);
        // Created anew in each case and before the take, so the journal and sounds hold only this
        // case's entries.
        RecordingViews views;
        auto idol = Place(Idol(c.price), 4);
        if (c.hasView)
        {
            EngineHost::Get()
                .Scenes()
                .CreateObject("IdolView")
                .AddComponent<View>()
                .Attach(idol.get());
        }
        TakeFromBoard(idol);
        const std::string fire[] = {"fx " + std::string(EffectsAssets::FIREBALL) + " on Idol",
                                    "fx " + std::string(EffectsAssets::FIREBALL) + " on hero"};
        const auto shown = [&](const std::string& line) {
            return std::find(views.journal.begin(), views.journal.end(), line) !=
                   views.journal.end();
        };
        EXPECT_EQ(shown(fire[0]), c.showsFire);
        EXPECT_EQ(shown(fire[1]), c.showsFire);
        // One sound accompanies the two fires, not one for each.
        EXPECT_EQ(std::count(views.sounds.begin(), views.sounds.end(), Sounds::CURSE_REMOVE),
                  c.showsFire ? 1 : 0);
    }
}

// A price of 2 takes the last 2 hit points, and the hero's death is processed by the time the
// steps have settled.
TEST_F(HealthPriceTest, APriceOfEveryHitPointLeftKills)
{
    // The take bar refuses such a take; taken anyway, the price is dealt as damage and the
    // hero's death follows.
    SetHero(2, 20);
    TakeFromBoard(Place(Idol(-2), 4));
    EXPECT_EQ(HeroHp(), 0);
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

} // namespace
} // namespace game::testing
