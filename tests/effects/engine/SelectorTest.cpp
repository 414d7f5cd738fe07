#include "core/Stat.h"
#include "core/View.h"
#include "effects/base/filters/NotTileId.h"
#include "effects/base/selectors/CursesOnBoard.h"
#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"
#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/selectors/TargetTypeAllAbilities.h"
#include "effects/base/selectors/TargetTypeAllCompanions.h"
#include "effects/base/selectors/TargetTypeAllItems.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeAllTiles.h"
#include "effects/base/selectors/TargetTypeAoe.h"
#include "effects/base/selectors/TargetTypeEnemiesNotInTopRow.h"
#include "effects/base/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"
#include "effects/base/selectors/TargetTypeFilter.h"
#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"
#include "effects/base/selectors/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"
#include "effects/base/selectors/TargetTypeTopRowOnly.h"
#include "effects/base/selectors/TargetTypeTraps.h"
#include "effects/base/selectors/TargetTypeUnmarkedEnemy.h"
#include "effects/base/selectors/TargetTypeVisibleMonsters.h"
#include "effects/base/selectors/TargetTypeVisibleMonstersTopDown.h"
#include "effects/base/selectors/TargetTypeWeapons.h"
#include "effects/base/selectors/TilesInSameRowAsTarget.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"
#include "model/Ability.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/buffs/Marked.h"
#include "tests/support/RunFixture.h"

#include <functional>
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
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Stealth final : public Effect
{
public:
    bool IsTargetable() const override { return false; }
};

class TrapEffect final : public Effect
{
public:
    explicit TrapEffect(bool armed) : _armed(armed) {}
    bool IsTrapEffect() const override { return true; }
    bool IsTrapArmed() const override { return _armed; }

private:
    bool _armed;
};

class Companion final : public Minion
{
public:
    bool IsCompanion() const override { return true; }
};

class CountingView final : public View
{
public:
    void Sync() override { ++syncs; }
    int syncs = 0;
};

class SelectorTest : public RunFixture
{
protected:
    std::shared_ptr<Monster> MonsterAt(int cell, const std::string& id, int hp = 5)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        return Place(monster, cell);
    }
    // The ids a selector lists, as a tile of the board holding it would see them.
    std::vector<std::string> Ids(const std::shared_ptr<Effect>& selector, Tile* target = nullptr)
    {
        auto holder = MakeTile("Holder");
        holder->AddEffect(selector);
        keep.push_back(holder);
        if (target != nullptr)
        {
            selector->AsRequiresTarget()->Apply(target);
        }
        std::vector<std::string> ids;
        for (const auto& tile : selector->ValidTargets())
        {
            ids.push_back(tile->Id);
        }
        return ids;
    }

    std::vector<std::shared_ptr<Tile>> keep;
};

TEST_F(SelectorTest, RowAndColumnRunDownTheColumnThenAcrossTheRow)
{
    MonsterAt(1, "M1");
    MonsterAt(3, "M3");
    auto centre = MonsterAt(4, "M4");
    auto bottom = MonsterAt(7, "M7");
    Place(MakeTile("Potion"), 5);
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAndColumn>(), centre.get()),
                ElementsAre("M1", "M4", "M7", "M3"));
    bottom->IsBoss = true;
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAndColumn>(false), centre.get()),
                ElementsAre("M1", "M4", "M3"));
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAsTarget>(true), centre.get()),
                ElementsAre("M3"));
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAsTarget>(false), centre.get()),
                ElementsAre("M3", "M4"));
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameColumnAsTarget>(true), centre.get()),
                ElementsAre("M1", "M7"));
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAndColumn>()), IsEmpty())
        << "no stored target";
    auto offBoard = MakeTile<Monster>("Gone");
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAndColumn>(), offBoard.get()), IsEmpty());

    EXPECT_THAT(Ids(std::make_shared<TilesInSameRowAsTarget>(), centre.get()),
                ElementsAre("M3", "Potion"));
    EXPECT_THAT(Ids(std::make_shared<TilesInSameRowAsTarget>(std::make_shared<NotTileId>("M3")),
                    centre.get()),
                ElementsAre("Potion"));
    // The monsters around a target are reached through the target's locator, the tiles of its
    // row through the current run.
    centre->Provider = nullptr;
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAsTarget>(false), centre.get()), IsEmpty());
    EXPECT_THAT(Ids(std::make_shared<EnemiesInSameRowAndColumn>(), centre.get()), IsEmpty());
    EXPECT_THAT(Ids(std::make_shared<TilesInSameRowAsTarget>(), centre.get()),
                ElementsAre("M3", "Potion"));
}

// Every selector that walks the board, on one board that holds each kind it tells apart: which
// tiles it lists, in which order, whether an empty list refuses the tile, whether it reads the
// board through its own tile's locator, and whether its card is re-drawn when it arrives.
TEST_F(SelectorTest, BoardSelectorsListTheirOwnKindInCellOrder)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<Effect>()> make;
        std::vector<std::string> ids;
        bool refuses;
        bool readsOwnTile;
        bool redrawsOnArrival;
        std::string reason = "There are no valid targets for this tile";
    };
    const std::vector<std::string> everyMonster = {"Rat", "Ghost", "Ogre", "Bat", "Shade"};
    const std::vector<Case> cases{
        {"all monsters",
         [] { return std::make_shared<TargetTypeAllMonsters>(); },
         {"Rat", "Ogre", "Bat"},
         false,
         false,
         false},
        {"aoe", [] { return std::make_shared<TargetTypeAoe>(); }, everyMonster, false, true, false},
        {"visible monsters", [] { return std::make_shared<TargetTypeVisibleMonsters>(); },
         everyMonster, false, true, false},
        {"visible monsters top down",
         [] { return std::make_shared<TargetTypeVisibleMonstersTopDown>(); }, everyMonster, false,
         true, false},
        {"non-boss monsters",
         [] { return std::make_shared<TargetTypeNonBossMonsters>(); },
         {"Rat", "Bat"},
         true,
         false,
         false},
        // The abilities that name a non-boss monster refuse, in their own words, while there is
        // none to pick.
        {"targeted non-boss monsters",
         [] { return std::make_shared<TargetedEffect::TargetTypeNonBossMonsters>(); },
         {"Rat", "Ghost", "Bat", "Shade"},
         true,
         false,
         false,
         "There are no valid targets for this ability."},
        {"top row only",
         [] { return std::make_shared<TargetTypeTopRowOnly>(); },
         {"Rat"},
         true,
         false,
         true},
        {"not in the bottom row",
         [] { return std::make_shared<TargetTypeMonstersNotInBottomRow>(); },
         {"Rat", "Ogre"},
         true,
         false,
         true},
        {"bottom row",
         [] { return std::make_shared<TargetedEffect::TargetTypeBottomRowMonsters>(); },
         {"Bat"},
         false,
         false,
         false},
        {"enemies not in the top row",
         [] { return std::make_shared<TargetTypeEnemiesNotInTopRow>(); },
         {"Ogre", "Bat", "Shade"},
         true,
         false,
         false},
        {"tiles not in the top row",
         [] { return std::make_shared<TargetTypeTilesNotInTopRow>(); },
         {"Spell", "Ogre", "Potion", "Bat", "Doom", "Shade"},
         true,
         false,
         false},
        {"abilities",
         [] { return std::make_shared<TargetTypeAllAbilities>(); },
         {"Spell"},
         false,
         false,
         false},
        {"items",
         [] { return std::make_shared<TargetTypeAllItems>(); },
         {"Sword", "Potion"},
         true,
         true,
         false},
        {"weapons",
         [] { return std::make_shared<TargetTypeWeapons>(); },
         {"Sword"},
         false,
         false,
         false},
        {"targetable tiles",
         [] { return std::make_shared<TargetTypeAllTiles>(false); },
         {"Rat", "Sword", "Spell", "Ogre", "Potion", "Bat", "Doom"},
         false,
         true,
         false},
        {"unmarked",
         [] { return std::make_shared<TargetTypeUnmarkedEnemy>(); },
         {"Rat", "Ogre"},
         false,
         false,
         false},
        {"filter",
         [] { return std::make_shared<TargetTypeFilter>(std::make_shared<NotTileId>("Rat")); },
         {"Ghost", "Sword", "Spell", "Ogre", "Potion", "Bat", "Doom", "Shade"},
         false,
         false,
         false},
        {"no filter", [] { return std::make_shared<TargetTypeFilter>(); }, {}, false, false, false},
        {"tile with id",
         [] { return std::make_shared<TargetedEffect::TargetTypeSpecificTileType>("Potion"); },
         {"Potion"},
         true,
         false,
         true},
        {"curses", [] { return std::make_shared<CursesOnBoard>(); }, {"Doom"}, false, false, false},
    };

    auto holder = MakeTile("Holder");
    CountingView view;
    holder->SetView(&view);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto selector = c.make();
        holder->AddEffect(selector);
        holder->Provider = &RunProvider();
        Dungeon().Board->Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        EXPECT_EQ(selector->CanThisTileActivate(holder.get()), !c.refuses) << "an empty board";
        if (c.refuses)
        {
            EXPECT_EQ(selector->GetCantActivateReason(holder.get()), c.reason);
        }

        MonsterAt(0, "Rat");
        MonsterAt(1, "Ghost")->AddEffect(std::make_shared<Stealth>());
        Place(MakeTile<Item>("Sword"), 2)->ItemType = ItemType::Attack;
        Place(MakeTile<Ability>("Spell"), 3);
        MonsterAt(4, "Ogre")->IsBoss = true;
        Place(MakeTile<Item>("Potion"), 5);
        MonsterAt(6, "Bat", 2)->Buffs().Set("Marked", std::make_shared<Marked>());
        Place(MakeTile("Doom"), 7)->IsCurse = true;
        MonsterAt(8, "Shade")->AddEffect(std::make_shared<Stealth>());
        std::vector<std::string> ids;
        for (const auto& tile : selector->ValidTargets())
        {
            ids.push_back(tile->Id);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(selector->CanThisTileActivate(holder.get()), !c.ids.empty() || !c.refuses);

        view.syncs = 0;
        selector->OnAddedToDungeon(holder.get());
        EXPECT_EQ(view.syncs, c.redrawsOnArrival ? 1 : 0);

        holder->Provider = nullptr;
        EXPECT_EQ(selector->ValidTargets().size(), c.readsOwnTile ? 0u : c.ids.size())
            << "a holder without a locator";
        holder->RemoveEffect(selector.get());
    }
    holder->SetView(nullptr);
}

TEST_F(SelectorTest, AnEmptyRefusingSelectorBlocksItsTileWithTheNoTargetText)
{
    MonsterAt(6, "M6");
    MonsterAt(8, "M8");
    auto selector = std::make_shared<TargetTypeMonstersNotInBottomRow>();
    EXPECT_THAT(Ids(selector), IsEmpty());
    EXPECT_FALSE(selector->CanThisTileActivate(nullptr));
    EXPECT_EQ(selector->GetCantActivateReason(keep.back().get()),
              "There are no valid targets for this tile");
    MonsterAt(2, "M2");
    EXPECT_TRUE(selector->CanThisTileActivate(nullptr));
}

TEST_F(SelectorTest, TargetabilityAndItsExceptions)
{
    MonsterAt(0, "Weak", 3);
    auto hidden = MonsterAt(1, "Hidden", 1);
    hidden->AddEffect(std::make_shared<Stealth>());
    MonsterAt(2, "Strong", 4);
    auto hiddenBelow = MonsterAt(7, "HiddenBelow");
    hiddenBelow->AddEffect(std::make_shared<Stealth>());
    MonsterAt(5, "Middle");
    EXPECT_THAT(Ids(std::make_shared<TargetTypeEnemiesWithEqualOrLessHealth>(3)),
                ElementsAre("Weak"));
    EXPECT_THAT(Ids(std::make_shared<TargetTypeAllTiles>(true)),
                ElementsAre("Weak", "Hidden", "Strong", "Middle", "HiddenBelow"));
    EXPECT_THAT(Ids(std::make_shared<TargetTypeAllTiles>(false)),
                ElementsAre("Weak", "Strong", "Middle"));
    EXPECT_THAT(Ids(std::make_shared<TargetedEffect::TargetTypeBottomRowMonsters>(false)),
                IsEmpty());
    EXPECT_THAT(Ids(std::make_shared<TargetedEffect::TargetTypeBottomRowMonsters>(true)),
                ElementsAre("HiddenBelow"));
}

TEST_F(SelectorTest, TrapsCanBeNarrowedToUnarmedOnes)
{
    auto armed = Place(MakeTile("Armed"), 3);
    armed->isTrap = true;
    armed->AddEffect(std::make_shared<TrapEffect>(true));
    auto unarmed = Place(MakeTile("Unarmed"), 4);
    unarmed->isTrap = true;
    unarmed->AddEffect(std::make_shared<TrapEffect>(false));
    EXPECT_THAT(Ids(std::make_shared<TargetTypeTraps>(true)), ElementsAre("Unarmed"));
    EXPECT_THAT(Ids(std::make_shared<TargetTypeTraps>(false)), ElementsAre("Armed", "Unarmed"));
}

TEST_F(SelectorTest, TilesBelowTheTopRowAreListedWhateverTheirKind)
{
    const std::vector<std::string> below = {"Item", "Ability", "M5", "M6", "M7", "M8"};
    Place(MakeTile("Top"), 0);
    Place(MakeTile("Item"), 3);
    Place(MakeTile("Ability"), 4);
    for (int cell = 5; cell <= 8; ++cell)
    {
        MonsterAt(cell, "M" + std::to_string(cell));
    }
    EXPECT_THAT(Ids(std::make_shared<TargetTypeTilesNotInTopRow>()), ElementsAreArray(below));
}

TEST_F(SelectorTest, BeltSelectorsTellCompanionsFromPlainMinions)
{
    Carry(MakeTile<Companion>("Hound"), 0);
    Carry(MakeTile<Minion>("Skeleton"), 2);
    Carry(MakeTile("Sword"), 3);
    EXPECT_THAT(Ids(std::make_shared<TargetTypeAllMinions>()), ElementsAre("Hound", "Skeleton"));
    EXPECT_THAT(Ids(std::make_shared<TargetTypeAllCompanions>()), ElementsAre("Hound"));
}

TEST_F(SelectorTest, CursesAreFoundWithoutATileThroughTheGlobalLocator)
{
    auto curse = Place(MakeTile("Doom"), 6);
    curse->IsCurse = true;
    Place(MakeTile("Sword"), 2);
    EXPECT_THAT(CursesOnBoard().ValidTargets(), ElementsAre(curse));
}

} // namespace
} // namespace game::testing
