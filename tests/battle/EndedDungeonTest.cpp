#include "core/Stat.h"
#include "engine/Time.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/buffs/Burn.h"
#include "presenters/BattleScene.h"
#include "presenters/BeltPresenter.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/headless/HeadlessBeltPresenter.h"
#include "presenters/headless/HeadlessRunEndScreens.h"
#include "rules/BeltManager.h"
#include "rules/DungeonUtil.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/Installed.h"
#include "tests/support/StopAtUpgradeBar.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::EndRecorder;
using testing::Installed;

// The belt views told to hide a tile, and the victory's first words, in the order they came.
std::vector<std::string>& Happenings()
{
    static std::vector<std::string> happenings;
    return happenings;
}

class HidingBelt final : public HeadlessBeltPresenter
{
public:
    void HideTileView(Tile& tile) override { Happenings().push_back("hide " + tile.Id); }
};

class TellingEnd final : public HeadlessRunEndScreens
{
public:
    engine::Routine Dialog(const std::vector<std::string>& /*pages*/,
                           const std::vector<std::string>& /*voices*/) override
    {
        if (!_hasSpoken)
        {
            Happenings().push_back("victory speaks");
            _hasSpoken = true;
        }
        co_return;
    }
    void ShowEndOfRun(GameState& run, bool /*prestigeUnlocked*/) override
    {
        Happenings().push_back(run.IsVictory ? "won" : "lost");
    }

private:
    bool _hasSpoken = false;
};

// A dungeon that ends in the middle of the work that ended it: the last monster dies inside a
// gravity pass, a blow or a flight, with the dungeon the last of the journey or not.
class EndedDungeonTest : public testing::BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The run stays between the dungeons once the first is over.
        BetweenDungeonScreens::Slot::Install(std::make_unique<testing::StopAtUpgradeBar>());
        Happenings().clear();
        TheHero().Attack = std::make_unique<Stat>(2);
        Meta().Hero = std::make_unique<Hero>();
        DungeonUtil::SetupDefaultProcessors();
    }
    void TearDown() override
    {
        BetweenDungeonScreens::Slot::Install(nullptr);
        BattleFixture::TearDown();
    }

    void JourneyOf(int dungeons)
    {
        auto journey = std::make_unique<Journey>();
        for (int i = 0; i < dungeons; ++i)
        {
            journey->Dungeons.push_back(std::make_unique<SubDungeon>());
        }
        Meta().CurrentJourney = std::move(journey);
    }

    // The dungeon is over and, once the work on the stack has unwound, nothing of it is left.
    void ExpectEndedAndFreed(bool isLastDungeon)
    {
        EXPECT_EQ(Meta().DungeonsCompleted, 1);
        EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
        EXPECT_EQ(BeltManager::Instance().CurrentBelt(), nullptr)
            << "nothing may reach the belt of a dungeon that is gone";
        Settle(20.0);
        EXPECT_EQ(CurrentRun::EndedDungeonCount(), 0u);
        EXPECT_EQ(Meta().IsVictory, isLastDungeon);
    }

    Installed<RunEndScreens, TellingEnd> endScreens;
    Installed<BeltPresenter, HidingBelt> beltViews;
};

struct JourneyCase
{
    const char* name;
    int dungeons;
};

class EndedDungeonJourneyTest : public EndedDungeonTest,
                                public ::testing::WithParamInterface<JourneyCase>
{
protected:
    bool IsLast() const { return GetParam().dungeons == 1; }
};

// The lower of the two monsters falls; the board settles, the burning one above drops into the
// gap, its burn kills it, and the dungeon ends while the gravity pass is still on the board.
TEST_P(EndedDungeonJourneyTest, TheLastMonsterBurningToDeathInAGravityPassEndsTheDungeon)
{
    JourneyOf(GetParam().dungeons);
    Dungeon().DungeonDeck.Empty();
    auto burning = AddMonster("Imp", 1, Hits({1}), 4);
    burning->ApplyBuff(std::make_shared<Burn>(0));
    auto lower = AddMonster("Goblin", 2, Hits({1}), 7);

    EnterBattle(*lower);
    Fight(*lower);

    EXPECT_EQ(burning->CurrentHp(), 0) << "one tick of the burn as it fell";
    ExpectEndedAndFreed(IsLast());
}

// The belt is put away (its tiles taken out and their views hidden) at the end of every dungeon,
// and before the victory sequence has a word to say.
TEST_P(EndedDungeonJourneyTest, TheBeltIsClearedBeforeAnythingFollows)
{
    JourneyOf(GetParam().dungeons);
    Dungeon().DungeonDeck.Empty();
    Carry(testing::MakeTile<Item>("Sword"), 1);
    auto last = AddMonster("Goblin", 2, Hits({1}), 4);

    EnterBattle(*last);
    Fight(*last);
    Settle(20.0);

    const std::vector<std::string> expected =
        IsLast() ? std::vector<std::string>{"hide Sword", "victory speaks", "won"}
                 : std::vector<std::string>{"hide Sword"};
    EXPECT_EQ(Happenings(), expected);
}

INSTANTIATE_TEST_SUITE_P(Journeys, EndedDungeonJourneyTest,
                         ::testing::Values(JourneyCase{"TheLastDungeon", 1},
                                           JourneyCase{"ADungeonWithMoreToCome", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fleeing from the last dungeon's boss, whose parting blow costs it its last hit point: the boss
// dies, the run is won and its dungeon is gone while the flight still waits for its second.
TEST_F(EndedDungeonTest, AFlightWhoseBlowKillsTheLastBossEndsWithTheWin)
{
    JourneyOf(1);
    Dungeon().DungeonDeck.Empty();
    Carry(testing::MakeTile<Item>("Sword"), 0);
    auto boss = AddMonster(
        "Boss", 4,
        [] {
            return std::vector{
                MakeAttack({AttackDetail::Attack(1), AttackDetail::SetSelfDamage(1)})};
        },
        4);
    EnterBattle(*boss);
    Fight(*boss);
    ASSERT_EQ(boss->CurrentHp(), 1) << "the hero's blow and the boss's own cost";

    // Game time slowed (the settings dialog stops it altogether): the boss's death, a second of
    // real time after its blow, comes while the flight still waits for its second of game time.
    TheEngine().GetTime().SetTimeScale(0.5);
    BattleScene::Current()->ClickFlee();
    Settle(20.0);

    EXPECT_EQ(boss->CurrentHp(), 0);
    ExpectEndedAndFreed(true);
    EXPECT_EQ(Happenings(), (std::vector<std::string>{"hide Sword", "victory speaks", "won"}));
}

} // namespace
} // namespace game
