#include "core/Stat.h"
#include "effects/base/selectors/CursesOnBoard.h"
#include "effects/base/selectors/EnemiesInSameColumnAsTarget.h"
#include "effects/base/selectors/EnemiesInSameRowAndColumn.h"
#include "effects/base/selectors/EnemiesInSameRowAsTarget.h"
#include "effects/base/selectors/TargetTypeAllCompanions.h"
#include "effects/base/selectors/TargetTypeAllMinions.h"
#include "effects/base/selectors/TargetTypeAllTiles.h"
#include "effects/base/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"
#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"
#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"
#include "effects/base/selectors/TargetTypeTraps.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "model/Minion.h"
#include "model/Monster.h"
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
