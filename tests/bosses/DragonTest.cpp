#include "effects/abilities/bosses/Dragon.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Attack.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/bosses/BossFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game
{
namespace
{

using testing::MakeTile;

class DragonTest : public testing::BossFixture
{
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        TheHero().Hp = std::make_unique<Stat>(100);
        // The board's refill after a flight draws these, never the dragon under them.
        Dungeon().DungeonDeck.AddCard(MakeTile("FillerA"));
        Dungeon().DungeonDeck.AddCard(MakeTile("FillerB"));
    }

    // Flees a battle still going, then clears the board and takes the dragon out of the deck.
    void Reset(const std::shared_ptr<Monster>& dragon)
    {
        LeaveBattle();
        Dungeon().DungeonDeck.RemoveCard(dragon);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    }

    std::shared_ptr<Monster> DragonAt(int hp)
    {
        auto dragon = AddBoss("Dragon", 4);
        dragon->GetHp()->SetCurrent(hp);
        return dragon;
    }
};

TEST_F(DragonTest, TheNextThresholdIsTheLargestOneBelowTheHitPoints)
{
    const std::pair<int, int> cases[] = {{70, 60}, {61, 60}, {60, 40}, {45, 40},
                                         {21, 20}, {20, -1}, {0, -1}};
    for (const auto& [hp, threshold] : cases)
    {
        EXPECT_EQ(Dragon::NextFlyAwayThresholdForHpValue(hp), threshold) << hp;
    }
}

struct BlowCase
{
    const char* name;
    int hp;
    int blow;
    bool isWounded;
    bool fliesAway;
};

TEST_F(DragonTest, ABlowThatReachesAThresholdStunsAndBurnsHimAndSendsHimBackIntoTheDeck)
{
    const BlowCase cases[] = {
        {"45 to 35 passes 40", 45, 10, true, true},
        {"41 to 40 reaches 40", 41, 1, true, true},
        {"38 to 30 reaches none", 38, 8, false, false},
        {"a killing blow below a threshold starts no flight", 21, 30, true, false},
    };
    for (const BlowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        views.sounds.clear();
        TheHero().Attack = std::make_unique<Stat>(c.blow);
        auto dragon = DragonAt(c.hp);
        EnterBattle(*dragon);
        Fight(*dragon);
        EXPECT_EQ(dragon->HasBuff("Burn"), c.isWounded);
        EXPECT_EQ(views.CountSound(Sounds::IMPACT_FIRE), c.isWounded ? 1 : 0)
            << "the stun comes with its sound";
        EXPECT_EQ(IsInDeck(dragon.get()), c.fliesAway);
        EXPECT_EQ(views.CountSound(Sounds::BARTHOLOMEW_VO_APPEAR), c.fliesAway ? 1 : 0);
        if (c.fliesAway)
        {
            EXPECT_EQ(Dungeon().Battle, nullptr) << "the flight ends the battle";
            EXPECT_LT(TheBoard().IndexOfTile(dragon.get()), 0);
            EXPECT_EQ(TheHero().CurrentHp(), 100) << "a stunned dragon strikes no blow";
            const auto* rule = dynamic_cast<const Dragon*>(dragon->EffectsReadOnly().at(0).get());
            ASSERT_NE(rule, nullptr);
            EXPECT_FALSE(rule->IsFlyAwayTriggered()) << "ready for the next threshold";
        }
        Reset(dragon);
    }
}

TEST_F(DragonTest, HisAttackShowsHarmlessWhileTheHerosNextBlowWouldSendHimAway)
{
    struct Case
    {
        const char* name;
        int heroAttack;
        int shownDamage;
    };
    const Case cases[] = {{"the blow reaches 40", 5, 0}, {"the blow stops short", 2, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheHero().Attack = std::make_unique<Stat>(c.heroAttack);
        auto dragon = DragonAt(45);
        EnterBattle(*dragon);
        ASSERT_NE(dragon->CurrentAttack, nullptr);
        EXPECT_EQ(dragon->CurrentAttack->ModifiedDamage(), c.shownDamage);
        Reset(dragon);
    }
}

TEST_F(DragonTest, EveryReturnToTheBoardRestartsHisAttackCycle)
{
    auto dragon = AddBoss("Dragon", -1);
    dragon->AttackIndex = 2;
    auto other = AddMonster("Bystander", 5, 1, -1);
    other->AttackIndex = 1;
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnTileOnBoardTask>(other, &TheBoard(), 1, false, true));
    Settle();
    EXPECT_EQ(dragon->AttackIndex, 2) << "another monster's arrival changes nothing";
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnTileOnBoardTask>(dragon, &TheBoard(), 4, false, true));
    Settle();
    ASSERT_GE(TheBoard().IndexOfTile(dragon.get()), 0);
    EXPECT_EQ(dragon->AttackIndex, 0);
    EXPECT_EQ(other->AttackIndex, 1);
}

} // namespace
} // namespace game
