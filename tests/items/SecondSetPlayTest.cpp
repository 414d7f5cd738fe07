#include "audio/Sounds.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/DamageType.h"
#include "model/DraftModel.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "presenters/DraftScreen.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/items/ItemFixture.h"
#include "tests/support/Shielded.h"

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
using ::testing::IsEmpty;

// The second set and the modes' own tiles from the catalogue, the tombstones beside them, and
// stand-ins for everything else.
class SecondSetPlayTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        for (const char* ability : {"HeartyBones", "SoulFeast", "SkeletonParty"})
        {
            standIns[ability] = [] { return AbilityOf(1); };
        }
    }
    void TearDown() override
    {
        DraftScreen::CloseAll();
        ItemFixture::TearDown();
    }

    TileFactory::Builder CatalogueBuilder(const std::string& id) const override
    {
        for (const auto& table : {SecondItemTable(), ModeTileTable(), BaseOtherItemTable()})
        {
            for (const TileBuilderEntry& entry : table)
            {
                if (entry.id == id)
                {
                    return entry.build;
                }
            }
        }
        return {};
    }

    void Kill(Monster& monster)
    {
        DealDamageTask::Execute(&monster, nullptr, 99, true, DamageType::None, true);
        Settle();
    }

    static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
    {
        std::vector<std::string> ids;
        for (const auto& tile : tiles)
        {
            ids.push_back(tile->Id);
        }
        return ids;
    }
};

TEST_F(SecondSetPlayTest, TheNecrotomeEatsOnlyAPlainTombstoneAndDraftsItsThreeAbilities)
{
    MonsterAt("Ogre", 8);
    auto royal = PlaceNew("RoyalTombstone", 2);
    auto tome = CarryNew("NecroTome", 0);

    // A royal tombstone is no meal.
    Select(*tome);
    EXPECT_FALSE(toasts.empty());
    EXPECT_EQ(Durability(*tome), 2);
    EXPECT_TRUE(DraftScreen::Open().empty());

    toasts.clear();
    TheBelt().SelectTile(tome, false);
    auto plain = PlaceNew("Tombstone", 4);
    Select(*tome);
    EXPECT_THAT(support->offered, ElementsAre("Tombstone"));
    Tap(*plain);
    Settle();

    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(TheBoard().IndexOfTile(plain.get()), -1);
    EXPECT_NE(TheBoard().IndexOfTile(royal.get()), -1) << "the royal tombstone stays";
    ASSERT_FALSE(DraftScreen::Open().empty());
    EXPECT_THAT(IdsOf(DraftScreen::Open().back()->Model().Tiles),
                ElementsAre("HeartyBones", "SoulFeast", "SkeletonParty"));
    EXPECT_EQ(Durability(*tome), 1);
}

// What these two do, they do when taken: the blade pays gold for a point of base attack, the
// hat sharpens the minions already carried (and blocking with it later adds nothing more).
TEST_F(SecondSetPlayTest, TakingKladenetsOrTheCaptainsHatActsAtOnce)
{
    MonsterAt("Ogre", 8);
    Dungeon().Gold = 0;
    const int attack = TheHero().Attack->Max();
    ASSERT_GT(attack, 0);
    auto blade = PlaceNew("Kladenets", 4);
    AddTileToBeltFromBoardTask::Execute(blade, false, nullptr);
    Settle();
    EXPECT_EQ(Dungeon().Gold, 3);
    EXPECT_EQ(TheHero().Attack->Max(), attack - 1);
    EXPECT_EQ(views.CountSound(Sounds::COIN_SPEND), 1);

    auto first = std::static_pointer_cast<Minion>(CarryNew("MinionSkeleton", 1));
    auto second = std::static_pointer_cast<Minion>(CarryNew("MinionAncientSkeleton", 2));
    const int firstAttack = first->Attack;
    const int secondAttack = second->Attack;
    auto hat = PlaceNew("CaptainsHat", 5);
    AddTileToBeltFromBoardTask::Execute(hat, false, nullptr);
    Settle();
    EXPECT_TRUE(TheBelt().ContainsTile(hat.get()));
    EXPECT_EQ(first->Attack, firstAttack + 1);
    EXPECT_EQ(second->Attack, secondAttack + 1);
}

// The price is asked afresh each time: 9 less the hero's missing health, never below 0.
TEST_F(SecondSetPlayTest, TheStarvingSickleCostsLessTheMoreHealthTheHeroIsMissing)
{
    MonsterAt("Ogre", 8);
    auto sickle = PlaceNew("StarvingSickle", 4);
    const int full = TheHero().Hp->Max();
    ASSERT_GE(full, 13);
    struct Case
    {
        int missing;
        int price;
    };
    for (const Case& c : {Case{0, 9}, Case{1, 8}, Case{5, 4}, Case{9, 0}, Case{12, 0}})
    {
        SCOPED_TRACE(c.missing);
        TheHero().Hp->Set(full - c.missing);
        EXPECT_EQ(sickle->AsItem()->AdjustedCost(), c.price);
        EXPECT_THAT(sickle->GetDescription(), ::testing::HasSubstr(std::to_string(c.missing)));
    }
}

// Each tile the deck deals costs a point of health while the blade is carried, and nothing
// while it lies on the board.
TEST_F(SecondSetPlayTest, TheHauntedBladeBleedsTheHeroForEachDealtTileOnlyFromTheBelt)
{
    MonsterAt("Ogre", 8);
    auto lying = PlaceNew("HauntedBlade", 6);
    const int before = TheHero().CurrentHp();
    Dungeon().DungeonDeck.AddCard(Make("Sword"));
    SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), 4, nullptr, false);
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), before);

    CarryNew("HauntedBlade", 0);
    for (const int cell : {1, 2})
    {
        Dungeon().DungeonDeck.AddCard(Make("Sword"));
        SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), cell, nullptr, false);
        Settle();
    }
    EXPECT_EQ(TheHero().CurrentHp(), before - 2) << BoardIds();
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_SELF_DAMAGE), 2);
}

// The coil and the razor act for an enemy slain while they are among the tiles used in the
// battle, and not for one slain by another weapon while they only lie in the belt.
struct UsedWeaponCase
{
    const char* weapon;
    bool used;
};

class UsedWeaponTest : public SecondSetPlayTest,
                       public ::testing::WithParamInterface<UsedWeaponCase>
{
};

TEST_P(UsedWeaponTest, TheCoilAndTheRazorActOnlyForAKillTheyWereUsedIn)
{
    const UsedWeaponCase c = GetParam();
    MonsterAt("Ogre", 8);
    auto weapon = CarryNew(c.weapon, 0);
    auto sword = CarryNew("Sword", 1);
    auto rat = MonsterAt("Rat", 4);
    const int maxHp = TheHero().MaxHp();
    Fight(*rat);
    Select(c.used ? *weapon : *sword);
    for (int blow = 0; blow < 5 && rat->CurrentHp() > 0; ++blow)
    {
        MonsterViewActions::RightActionSelected(*rat);
        Settle();
    }
    ASSERT_EQ(rat->CurrentHp(), 0);
    Settle();
    const auto belt = TheBelt().SafeNonNullTiles();
    const bool summoned = std::any_of(
        belt.begin(), belt.end(), [](const auto& tile) { return tile->Id == "MinionSkeleton"; });
    const bool isCoil = std::string(c.weapon) == "MortalCoil";
    EXPECT_EQ(summoned, isCoil && c.used);
    EXPECT_EQ(TheHero().MaxHp(), maxHp + (!isCoil && c.used ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Weapons, UsedWeaponTest,
                         ::testing::Values(UsedWeaponCase{"MortalCoil", true},
                                           UsedWeaponCase{"MortalCoil", false},
                                           UsedWeaponCase{"ReapersRazor", true},
                                           UsedWeaponCase{"ReapersRazor", false}));

// Cardoso's chapeau swaps the hero's and the opponent's health after a parry made while it is
// worn, and never with a boss.
struct ChapeauCase
{
    const char* name;
    const char* opponent;
    bool worn;
    bool swaps;
};

class ChapeauTest : public SecondSetPlayTest, public ::testing::WithParamInterface<ChapeauCase>
{
};

TEST_P(ChapeauTest, TheChapeauSwapsHealthOnlyAfterAParryItWasWornFor)
{
    const ChapeauCase c = GetParam();
    SCOPED_TRACE(c.name);
    MonsterAt("Rat", 8);
    auto chapeau = CarryNew("CardososChapeau", 0);
    // Block enough that every blow is parried, worn or not.
    TheHero().Buffs().Set("Shielded", std::make_shared<Shielded>(50));
    TheHero().Hp = std::make_unique<Stat>(5, 20);
    auto opponent = MonsterAt(c.opponent, 4);
    Fight(*opponent);
    if (c.worn)
    {
        Select(*chapeau);
    }
    const int monsterHp = opponent->CurrentHp();
    MonsterViewActions::RightActionSelected(*opponent);
    Settle();
    EXPECT_EQ(views.CountSound(Sounds::TRANSFORM), c.swaps ? 1 : 0);
    if (c.swaps)
    {
        EXPECT_EQ(opponent->CurrentHp(), 5) << "the hero's health";
        EXPECT_GT(TheHero().CurrentHp(), 5);
        EXPECT_LE(TheHero().CurrentHp(), monsterHp) << "the opponent's, less the hero's blow";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parries, ChapeauTest,
    ::testing::Values(ChapeauCase{"worn against a monster", "Ogre", true, true},
                      ChapeauCase{"carried only", "Ogre", false, false},
                      ChapeauCase{"worn against a boss", "Boss", true, false}));

// Any enemy's death gives a use back while the jar is carried, up to its three uses.
TEST_F(SecondSetPlayTest, ThePickledMonsterRegainsAUseWheneverAnyEnemyDies)
{
    MonsterAt("Ogre", 8);
    auto jar = CarryNew("PickledMonster", 0);
    jar->AsItem()->Durability->Set(1);
    Kill(*MonsterAt("Rat", 3));
    EXPECT_EQ(Durability(*jar), 2);
    EXPECT_EQ(views.CountSound(Sounds::BUFF_RESTORE_DURABILITY), 1);
    Kill(*MonsterAt("Rat", 4));
    Kill(*MonsterAt("Rat", 5));
    EXPECT_EQ(Durability(*jar), 3) << "never above its three uses";
}

// The jar names no item to mend, so a copy made from its saved state still mends itself.
TEST_F(SecondSetPlayTest, APickledMonsterLoadedFromItsSavedEffectsStillMendsItself)
{
    MonsterAt("Ogre", 8);
    auto built = Make("PickledMonster");
    std::vector<std::shared_ptr<Effect>> effects;
    for (const auto& effect : built->EffectsReadOnly())
    {
        std::shared_ptr<Effect> reloaded;
        engine::FromJsonText(engine::ToJsonText(effect), reloaded);
        ASSERT_NE(reloaded, nullptr);
        effects.push_back(reloaded);
    }
    auto loaded = Make("PickledMonster");
    loaded->SetEffects(effects);
    Carry(loaded, 0);
    loaded->AsItem()->Durability->Set(1);
    Kill(*MonsterAt("Rat", 3));
    EXPECT_EQ(Durability(*loaded), 2);
}

struct FlagCase
{
    const char* id;
    bool isAcquireable;
    bool isDiscardable;
    bool isInstant;
    bool hidesPrice;
};

// The mode tiles: what can be taken, thrown away or aimed at.
TEST_F(SecondSetPlayTest, TheModeTilesCanBeTakenDiscardedAndTargetedAsTheirFlagsSay)
{
    for (const FlagCase& c : {FlagCase{"Stairs", true, false, true, true},
                              FlagCase{"EmptyFloorTile", false, true, false, true},
                              FlagCase{"Gift", true, false, true, false},
                              FlagCase{"ReapersCurse", false, false, false, true}})
    {
        SCOPED_TRACE(c.id);
        const auto tile = Make(c.id);
        EXPECT_EQ(tile->IsAcquireable, c.isAcquireable);
        EXPECT_EQ(tile->IsDiscardable, c.isDiscardable);
        EXPECT_EQ(tile->SkipInventory, c.isInstant);
        EXPECT_EQ(tile->HideGoldCost, c.hidesPrice);
        if (std::string(c.id) != "Gift")
        {
            EXPECT_FALSE(tile->CanBeTargeted()) << "no item or ability can be aimed at it";
        }
    }
}

// Thrown away, the empty floor clears its cell and pays nothing.
TEST_F(SecondSetPlayTest, DiscardingAnEmptyFloorClearsItsCellAndPaysNoGold)
{
    MonsterAt("Ogre", 8);
    Dungeon().Gold = 0;
    auto floor = PlaceNew("EmptyFloorTile", 4);
    Timeline::Instance().QueueAction(
        std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), floor, nullptr, nullptr));
    Settle();
    EXPECT_EQ(TheBoard().IndexOfTile(floor.get()), -1);
    EXPECT_EQ(Dungeon().Gold, 0);
}

// Taking the stairs plays its sound and leaves the climbing to the mode: the stairs never enter
// the belt.
TEST_F(SecondSetPlayTest, TakingTheStairsPlaysItsSoundAndNeverFillsABeltSlot)
{
    MonsterAt("Ogre", 8);
    auto stairs = PlaceNew("Stairs", 4);
    AddTileToBeltFromBoardTask::Execute(stairs, false, nullptr);
    Settle();
    EXPECT_FALSE(TheBelt().ContainsTile(stairs.get()));
    EXPECT_EQ(views.CountSound(Sounds::FLEE), 1);
}

} // namespace
} // namespace game::testing
