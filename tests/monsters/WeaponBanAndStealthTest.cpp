#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/monsters/MonsterFixture.h"
#include "tests/monsters/TraitRecorders.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class WeaponBanAndStealthTest : public MonsterFixture
{
protected:
    Installed<MonsterTraitViews, TraitViewRecorder> views;
};

class StealthTest : public WeaponBanAndStealthTest,
                    public ::testing::WithParamInterface<std::string>
{
};

TEST_P(StealthTest, HidesTheMonsterUntilItHasStruckInABattleThatGoesOn)
{
    const std::string& id = GetParam();
    Place("Skeleton", 0);
    auto monster = Spawn(id, 4);
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(monster->CanBeTargeted()) << "hidden as it lands";
    EXPECT_EQ(views->shown, std::vector<std::string>{"pulse on " + id});

    EnterBattle(*monster);
    EXPECT_FALSE(monster->CanBeTargeted()) << "entering the battle is not enough";
    Fight(*monster);
    EXPECT_TRUE(monster->CanBeTargeted());
    EXPECT_EQ(views->shown.back(), "pulse off " + id);

    Flee();
    ASSERT_EQ(Dungeon().Battle, nullptr);
    EXPECT_TRUE(monster->CanBeTargeted()) << "once revealed it stays revealed";
}

// The rule sits in the jackal's own effects and in the others' specials.
INSTANTIATE_TEST_SUITE_P(HiddenMonsters, StealthTest,
                         ::testing::Values("Jackal", "JackalAssassin", "Trickster"));

TEST_F(WeaponBanAndStealthTest, StealthStaysWhenTheBattleEndsInTheExchangeTheMonsterStrikes)
{
    Place("Skeleton", 0);
    auto assassin = Spawn("JackalAssassin", 4);
    SetHeroAttack(assassin->CurrentHp());
    EnterBattle(*assassin);
    Fight(*assassin);
    EXPECT_EQ(TheHero().CurrentHp(), HERO_HP - 5) << "its quick slay struck first";
    EXPECT_EQ(assassin->CurrentHp(), 0);
    EXPECT_FALSE(assassin->CanBeTargeted());
}

TEST_F(WeaponBanAndStealthTest, ATownGuardSheathesWeaponsWhileItIsOnTheBoard)
{
    Place("Skeleton", 0);
    auto weapon = Hold(ItemType::Attack, 0, true);
    auto bow = Hold(ItemType::Ranged, 1, true);
    auto armor = Hold(ItemType::Armor, 2, false);
    auto guard = Spawn("RoyalGuard", 4);

    EXPECT_FALSE(TheBelt().IsTileSelected(weapon.get())) << "put away as the guard arrives";
    EXPECT_TRUE(TheBelt().IsTileSelected(bow.get())) << "a bow is not a weapon to the guard";
    EXPECT_FALSE(weapon->CanTileActivate());
    EXPECT_EQ(weapon->GetCantActivateReason(nullptr),
              StringResource::Errors::TOWN_GUARD_NO_WEAPONS);
    EXPECT_TRUE(bow->CanTileActivate());
    EXPECT_TRUE(armor->CanTileActivate());

    Kill(*guard);
    ASSERT_EQ(TheBoard().IndexOfTile(guard.get()), -1);
    EXPECT_TRUE(weapon->CanTileActivate()) << "the guard is gone";
}

TEST_F(WeaponBanAndStealthTest, OnlyTheTownGuardsOwnArrivalPutsWeaponsAway)
{
    // A weapon taken up while the guard stands stays up when other monsters arrive, though it
    // still cannot be used.
    Place("RoyalGuard", 0);
    auto weapon = Hold(ItemType::Attack, 0, true);
    Spawn("Skeleton", 4);
    EXPECT_TRUE(TheBelt().IsTileSelected(weapon.get()));
    EXPECT_FALSE(weapon->CanTileActivate());
}

struct BanCase
{
    const char* id;
    ItemType banned;
    ItemType allowed;
    const std::string* reason;
    bool liftsAfterItStrikes;
};

class BattleBanTest : public WeaponBanAndStealthTest, public ::testing::WithParamInterface<BanCase>
{
};

TEST_P(BattleBanTest, PutsAwayTheBannedItemsAndRefusesThemUntilLifted)
{
    const BanCase& c = GetParam();
    Place("Skeleton", 0);
    auto monster = Place(c.id, 4);
    auto banned = Hold(c.banned, 0, true);
    auto allowed = Hold(c.allowed, 1, false);
    auto bow = Hold(ItemType::Ranged, 2, false);
    EXPECT_TRUE(banned->CanTileActivate()) << "no ban before the battle";

    EnterBattle(*monster);
    EXPECT_FALSE(TheBelt().IsTileSelected(banned.get())) << "put away as the battle begins";
    EXPECT_FALSE(banned->CanTileActivate());
    EXPECT_EQ(banned->GetCantActivateReason(nullptr), *c.reason);
    EXPECT_TRUE(allowed->CanTileActivate());
    EXPECT_TRUE(bow->CanTileActivate()) << "ranged items are never banned";

    Fight(*monster);
    ASSERT_GT(monster->CurrentHp(), 0);
    EXPECT_EQ(banned->CanTileActivate(), c.liftsAfterItStrikes);
}

INSTANTIATE_TEST_SUITE_P(BanningMonsters, BattleBanTest,
                         ::testing::Values(BanCase{"WindRunner", ItemType::Attack, ItemType::Armor,
                                                   &StringResource::Errors::FLYING, true},
                                           BanCase{"Slime", ItemType::Attack, ItemType::Armor,
                                                   &StringResource::Errors::WEAPON_IMMUNE, false},
                                           BanCase{"Viking", ItemType::Armor, ItemType::Attack,
                                                   &StringResource::Errors::ARMOR_CANT_ACTIVATE,
                                                   false}),
                         [](const ::testing::TestParamInfo<BanCase>& info)
                         { return std::string(info.param.id); });

} // namespace
} // namespace game::testing
