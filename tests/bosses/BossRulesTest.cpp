#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tests/bosses/BossFixture.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game
{
namespace
{

using testing::MakeTile;

class BossRulesTest : public testing::BossFixture
{
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(2);
    }

    // Slays a fresh monster of the id in the centre cell through a real exchange of blows.
    void Slay(const std::string& id)
    {
        auto victim = AddMonster(id, 1, 0, 4);
        EnterBattle(*victim);
        Fight(*victim);
        ASSERT_TRUE(victim->IsFinished() || victim->CurrentHp() <= 0) << id << " survived";
        TheBoard().Tiles[4] = nullptr;
    }
};

struct DeathCase
{
    const char* name;
    std::string boss;
    std::string victim;
    bool isBossOnBoard;
    int expectedArmor;
    int expectedHp;
};

TEST_F(BossRulesTest, BossesThatWatchDeathsHearOnlyTheirKindBeforeAndAfterTheyArrive)
{
    const DeathCase cases[] = {
        {"a skeleton arms the waiting king", "SkeletonKing", "Skeleton", false, 1, 20},
        {"an ancient skeleton arms the king on the board", "SkeletonKing", "AncientSkeleton", true,
         1, 20},
        {"a druid does not count for the king", "SkeletonKing", "Cleric", false, 0, 20},
        {"a treant burns the waiting Elmer", "Elmer", "Treant", false, 0, 85},
        {"a treant burns Elmer on the board", "Elmer", "Treant", true, 0, 85},
        {"a gobloid costs Elmer nothing", "Elmer", "Gobloid", false, 0, 90},
    };
    for (const DeathCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Dungeon().DungeonDeck.Empty();
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        auto boss = AddBoss(c.boss, c.isBossOnBoard ? 0 : -1);
        ASSERT_NE(boss, nullptr);
        if (!c.isBossOnBoard)
        {
            Dungeon().DungeonDeck.AddCard(boss);
        }
        Slay(c.victim);
        EXPECT_EQ(boss->Armor, c.expectedArmor);
        EXPECT_EQ(boss->CurrentHp(), c.expectedHp);
    }
}

TEST_F(BossRulesTest, ElmerTakesDoubleDamageFromTheHerosBlowsWhileStunned)
{
    auto elmer = AddBoss("Elmer", 4);
    EnterBattle(*elmer);
    Fight(*elmer);
    EXPECT_EQ(elmer->CurrentHp(), 88) << "a plain blow of 2";
    elmer->ApplyBuff(std::make_shared<Stunned>());
    Fight(*elmer);
    EXPECT_EQ(elmer->CurrentHp(), 84) << "the stunned Elmer takes 4";
}

TEST_F(BossRulesTest, ToxicBloodHeldAtTheBattleStartStopsCardososHealingUntilTheLastOneIsGone)
{
    TheHero().Attack = std::make_unique<Stat>(5);
    auto cardoso = AddBoss("Cardoso", 4);
    auto first = Carry(MakeTile("ToxicBlood"), 0);
    auto second = Carry(MakeTile<Tile>("ToxicBlood"), 1);
    second->Guid = "ToxicBlood-second";
    EnterBattle(*cardoso);
    Fight(*cardoso);
    EXPECT_EQ(cardoso->CurrentHp(), 35) << "his Drain restores nothing";

    Timeline::Instance().QueueAction(
        std::make_shared<RemoveTileInBeltTask>(&TheBelt(), first.get()));
    Settle();
    EXPECT_TRUE(cardoso->HasBuff("ModifyHealing")) << "one Toxic Blood is still held";
    Timeline::Instance().QueueAction(
        std::make_shared<RemoveTileInBeltTask>(&TheBelt(), second.get()));
    Settle();
    EXPECT_FALSE(cardoso->HasBuff("ModifyHealing"));
    Fight(*cardoso);
    EXPECT_EQ(cardoso->CurrentHp(), 33) << "the second Drain heals 3 after a blow of 5";
}

TEST_F(BossRulesTest, CardosoHealsWhenTheBattleBeginsWithoutToxicBlood)
{
    TheHero().Attack = std::make_unique<Stat>(5);
    auto cardoso = AddBoss("Cardoso", 4);
    EnterBattle(*cardoso);
    Fight(*cardoso);
    EXPECT_EQ(cardoso->CurrentHp(), 38);
    EXPECT_FALSE(cardoso->HasBuff("ModifyHealing"));
}

TEST_F(BossRulesTest, TheExileCanBeChosenOnlyOnceItIsTheLastMonsterOnTheBoard)
{
    auto exile = AddBoss("TheExile", 1);
    AddMonster("Gobloid", 4, 1, 7);
    EXPECT_FALSE(exile->IsSelectable());
    EXPECT_FALSE(exile->CanBeTargeted());
    EXPECT_EQ(exile->GetNotSelectableReason(), StringResource::Errors::EXILE_NOT_SELECTABLE);
    Place(MakeTile("Coin"), 7);
    EXPECT_TRUE(exile->IsSelectable()) << "items do not hide it";
    EXPECT_TRUE(exile->CanBeTargeted());
}

} // namespace
} // namespace game
