/*
 * Checks which events give a worn item a point of durability back, and whether the restoring sound
 * goes with it. Each table row holds a way to get the item, the place to put it, an event to fire
 * and two expected results. The parameterised test wears the item down to 1, places it, fires the
 * event, then reads the durability and the sounds recorded in the fixture's views. The order
 * matters, because the event has to find the item already in its place. A separate test covers an
 * item that has lost nothing.
 */
#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/armor/DeathMask.h"
#include "effects/items/trinkets/PotionOfRehydration.h"
#include "model/Ability.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "tasks/ApplyBuffTask.h"
#include "tasks/HealTask.h"
#include "tests/weapons/WeaponFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Picks the branch of the test's switch that places the item. Place matters to the result: the
// pipe staff answers a taken ability from the belt but not from the board, while the boots answer
// from the deck as well.
enum class Where
{
    Board,
    Belt,
    Deck,
};

// An item that wins a point of durability back when something happens in the dungeon.
struct RestoreCase
{
    // Free text with spaces is fine here, since no name generator is given and the test names end
    // in the row's index. PrintTo is what shows this text.
    const char* name;
    // Builds the item; empty for one of the catalogue's items of that id.
    std::function<std::shared_ptr<Item>()> make;
    // Read only when make is empty.
    const char* id;
    Where where;
    // Runs after the item is placed and receives that same item, so a row can make the item itself
    // the subject of the event, as the flask's own discard does.
    std::function<void(Item& item)> happen;
    // True expects durability to go from 1 to 2, false expects it to stay at 1. It is kept apart
    // from sounds because the boots restore silently.
    bool restores;
    // The sound the restoring plays, or none.
    bool sounds;
};

// Assembles an item around a single effect. The durability Stat is needed because the test
// dereferences it without a check.
std::shared_ptr<Item> ItemOf(const char* id, std::shared_ptr<Effect> effect)
{
    auto item = MakeTile<Item>(id);
    item->Durability = std::make_unique<Stat>(3);
    item->AddEffect(std::move(effect));
    return item;
}

std::shared_ptr<Ability> AnAbility()
{
    return MakeTile<Ability>("Zap");
}

// The id is the same for every type, so rows that use this differ only in ItemType.
std::shared_ptr<Item> AnItem(ItemType type)
{
    auto item = MakeTile<Item>("Loot");
    item->ItemType = type;
    return item;
}

// Callers may pass a temporary: it lives until the call returns, which keeps the raw pointer valid
// for the whole notification.
void Acquired(const std::shared_ptr<Tile>& tile)
{
    Effect::NotifyOnOtherTileAcquired(tile.get());
}

std::shared_ptr<Monster> Victim()
{
    auto monster = MakeTile<Monster>("Ogre");
    monster->Hp = std::make_unique<Stat>(10);
    return monster;
}

// WeaponFixture already supplies the gtest base, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in a second Test base.
class RestoreDurabilityTest : public WeaponFixture,
                              public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(RestoreDurabilityTest, WinsAPointBackOnItsTriggerOnly)
{
    const RestoreCase& c = GetParam();
    auto item = c.make ? c.make() : Build(c.id);
    // Stops the test here on null, before the next line dereferences the item.
    ASSERT_NE(item, nullptr);
    // Starting at 1 leaves room for a gain to show: an item from ItemOf begins at 3, drops to 1
    // and should read 2 after one restore.
    item->Durability->Set(1);
    switch (c.where)
    {
    case Where::Board:
        Place(item, 0);
        break;
    case Where::Belt:
        Carry(item, 0);
        break;
    case Where::Deck:
        Dungeon().DungeonDeck.AddCard(item);
        break;
    }
    c.happen(*item);
    EXPECT_EQ(item->Durability->Current(), c.restores ? 2 : 1);
    // Counts over the whole recorded list, and exactly one entry makes this true.
    const bool played =
        std::count(views.sounds.begin(), views.sounds.end(), Sounds::BUFF_RESTORE_DURABILITY) == 1;
    EXPECT_EQ(played, c.sounds);
}

// Found by gtest through argument-dependent lookup, so it must stay in the namespace of
// RestoreCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* out)
{
    *out << c.name;
}

// Rows pair a trigger with its near misses, such as a freeze against a burn, or a discarded Junk
// against a Tombstone that differs only in id. The lambdas put off all building and notifying
// until the test body runs, as the rows themselves are created before any fixture exists.
INSTANTIATE_TEST_SUITE_P(
    Items, RestoreDurabilityTest,
    ::testing::Values(
        RestoreCase{"boots on the board hear an ability used",
                    {},
                    "VagabondBoots",
                    Where::Board,
                    [](Item&) { Effect::NotifyOnAbilityUsed(AnAbility().get()); },
                    true,
                    false},
        RestoreCase{"boots in the deck too",
                    {},
                    "VagabondBoots",
                    Where::Deck,
                    [](Item&) { Effect::NotifyOnAbilityUsed(AnAbility().get()); },
                    true,
                    false},
        RestoreCase{"the pipe staff and an ability taken",
                    {},
                    "PipeStaff",
                    Where::Belt,
                    [](Item&) { Acquired(AnAbility()); },
                    true,
                    true},
        RestoreCase{"the pipe staff on the board",
                    {},
                    "PipeStaff",
                    Where::Board,
                    [](Item&) { Acquired(AnAbility()); },
                    false,
                    false},
        RestoreCase{"the pipe staff and an item taken",
                    {},
                    "PipeStaff",
                    Where::Belt,
                    [](Item&) { Acquired(AnItem(ItemType::Attack)); },
                    false,
                    false},
        RestoreCase{"the gauntlets and a sword",
                    {},
                    "BattlewornGauntlets",
                    Where::Belt,
                    [](Item&) { Acquired(AnItem(ItemType::Attack)); },
                    true,
                    true},
        RestoreCase{"the gauntlets and a bow",
                    {},
                    "BattlewornGauntlets",
                    Where::Belt,
                    [](Item&) { Acquired(AnItem(ItemType::Ranged)); },
                    true,
                    true},
        RestoreCase{"the gauntlets and armour",
                    {},
                    "BattlewornGauntlets",
                    Where::Belt,
                    [](Item&) { Acquired(AnItem(ItemType::Armor)); },
                    false,
                    false},
        RestoreCase{"the gauntlets and a potion",
                    {},
                    "BattlewornGauntlets",
                    Where::Belt,
                    [](Item&) { Acquired(AnItem(ItemType::Potion)); },
                    false,
                    false},
        RestoreCase{"the icicle dagger and a freeze",
                    {},
                    "IcicleDagger",
                    Where::Belt,
                    [](Item&)
                    { ApplyBuffTask::Execute(Victim().get(), std::make_shared<Frozen>()); },
                    true,
                    true},
        RestoreCase{"the icicle dagger and a burn",
                    {},
                    "IcicleDagger",
                    Where::Belt,
                    [](Item&)
                    { ApplyBuffTask::Execute(Victim().get(), std::make_shared<Burn>(0)); },
                    false,
                    false},
        RestoreCase{"the icicle dagger on the board",
                    {},
                    "IcicleDagger",
                    Where::Board,
                    [](Item&)
                    { ApplyBuffTask::Execute(Victim().get(), std::make_shared<Frozen>()); },
                    false,
                    false},
        RestoreCase{
            "the flask and a discard",
            [] { return ItemOf("FlaskOfRehydration", std::make_shared<PotionOfRehydration>()); },
            "", Where::Belt,
            [](Item&) { Effect::NotifyTileDiscarded(MakeTile<Item>("Junk").get()); }, true, true},
        RestoreCase{
            "the flask and its own discard",
            [] { return ItemOf("FlaskOfRehydration", std::make_shared<PotionOfRehydration>()); },
            "", Where::Belt, [](Item& flask) { Effect::NotifyTileDiscarded(&flask); }, false,
            false},
        RestoreCase{
            "the flask and a tombstone",
            [] { return ItemOf("FlaskOfRehydration", std::make_shared<PotionOfRehydration>()); },
            "", Where::Belt,
            [](Item&) { Effect::NotifyTileDiscarded(MakeTile<Item>("Tombstone").get()); }, false,
            false},
        RestoreCase{"the death mask and a heal",
                    [] { return ItemOf("DeathMask", std::make_shared<DeathMask>()); }, "",
                    Where::Belt,
                    [](Item&)
                    {
                        auto& hero = *CurrentRun::Dungeon()->Hero;
                        hero.Hp->Set(5);
                        // Held in a local so that the raw pointer stays valid throughout the heal.
                        auto potion = MakeTile<Item>("Potion");
                        HealTask::Execute(&hero, 2, potion.get(), {});
                    },
                    true, true}));

using FullDurabilityTest = WeaponFixture;

// The restoring sound follows the trigger, not an actual gain in durability.
TEST_F(FullDurabilityTest, GainsNothingButStillSoundsTheRestoring)
{
    auto staff = CarryBuilt("PipeStaff", 0);
    Effect::NotifyOnOtherTileAcquired(MakeTile<Ability>("Zap").get());
    // The staff is not worn down first, so 3 is the value it was built with. An added point would
    // read 4.
    EXPECT_EQ(staff->Durability->Current(), 3);
    EXPECT_EQ(std::count(views.sounds.begin(), views.sounds.end(), Sounds::BUFF_RESTORE_DURABILITY),
              1);
}

} // namespace
} // namespace game::testing
