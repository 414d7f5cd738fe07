#include "core/GlobalProvider.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "narration/tutorial/Tutorials.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "rules/DungeonUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/narration/TutorialFixture.h"
#include "text/strings/Tutorial.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using Text = StringResource::Tutorial;

// A player who does what each step of the first-run tutorial asks, through the same tasks the
// board, the belt, the battle screen and the take bar queue, and who tries what the steps
// refuse along the way.
class TutorialFirstRunTest : public TutorialFixture
{
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        TutorialInstaller::Install();
    }
    void TearDown() override
    {
        TutorialStarter::Slot::Install(nullptr);
        TutorialFixture::TearDown();
    }

    static Board& TheBoard() { return *CurrentRun::Dungeon()->Board; }
    static Belt& TheBelt() { return *CurrentRun::Dungeon()->Belt; }
    static Hero& TheHero() { return *CurrentRun::Dungeon()->Hero; }
    static Monster* BattleMonster()
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon->Battle != nullptr ? dungeon->Battle->Monster.get() : nullptr;
    }
    static std::shared_ptr<Tutorial> Current()
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr ? dungeon->CurrentTutorial : nullptr;
    }

    static std::shared_ptr<Tile> OnBoard(const std::string& id)
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->Id == id)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static std::shared_ptr<Tile> InBelt(const std::string& id)
    {
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            if (tile->Id == id)
            {
                return tile;
            }
        }
        return nullptr;
    }

    static bool Queue(std::shared_ptr<Task> task)
    {
        return Timeline::Instance().QueueAction(std::move(task));
    }
    static bool Tap(const std::shared_ptr<Tile>& tile)
    {
        return Queue(std::make_shared<SelectTileOnBoardTask>(tile, &TheBoard()));
    }
    static bool Take(const std::shared_ptr<Tile>& tile)
    {
        return Queue(std::make_shared<AddTileToBeltFromBoardTask>(tile, false));
    }
    static bool Discard(const std::shared_ptr<Tile>& tile)
    {
        return Queue(
            std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), tile, nullptr, nullptr));
    }
    static bool TapBelt(const std::string& id)
    {
        return Queue(std::make_shared<SelectTileInBeltTask>(InBelt(id), &TheBelt(), true));
    }
    static bool Fight()
    {
        return Queue(std::make_shared<AttackEnemyTask>(&TheHero(), BattleMonster(), &TheBelt(),
                                                       &GlobalProvider::Provider(), false));
    }
    static bool Flee() { return Queue(std::make_shared<FleeBattleTask>()); }

    // Plays until the step with the text is up (the steps between take no input).
    void WaitFor(const std::string& text)
    {
        for (int frame = 0; frame < 400; ++frame)
        {
            if (Current() != nullptr && Current()->Text == text && !Current()->IsHandled())
            {
                // What set the step off (a selection, a blow) plays out first.
                Settle(1.0);
                return;
            }
            Step(0.05);
        }
        FAIL() << "the tutorial never reached \"" << text << "\"";
    }
    void Ok(const std::string& text)
    {
        WaitFor(text);
        ASSERT_TRUE(ClickOk(*Current())) << text;
        Settle(0.2);
    }
    int HeroAttack()
    {
        return BattleCalculator::CalculateDamageDoneByHero(&TheHero(), BattleMonster(), &TheBelt());
    }
};

TEST_F(TutorialFirstRunTest, ANewPlayerPlaysTheTutorialToItsEndAndIsNotAskedAgain)
{
    ASSERT_FALSE(Profile().HasCompletedMainTutorial);
    DungeonUtil::BeginMainTutorial();
    Settle(3.0);
    EXPECT_FALSE(KeyboardManager::Instance().IsCancelEnabled);

    // The first battle.
    Ok(Text::Intro);
    Ok(Text::Intro2);
    WaitFor(Text::Intro3);
    EXPECT_FALSE(Tap(OnBoard("ShortSword")));
    EXPECT_FALSE(Tap(OnBoard("ChainMail")));
    EXPECT_EQ(Current()->Text, Text::Intro3);
    ASSERT_TRUE(Tap(OnBoard("Skeleton")));
    Ok(Text::Health);
    ASSERT_NE(BattleMonster(), nullptr);
    Ok(Text::Attack);
    Ok(Text::MonsterAttack);
    Ok(Text::MonsterAttack2);
    WaitFor(Text::Battle);
    EXPECT_FALSE(Flee());
    ASSERT_TRUE(Fight());
    WaitFor(Text::Battle1);
    EXPECT_FALSE(Fight());
    EXPECT_FALSE(Flee());
    Ok(Text::Battle1);
    WaitFor(Text::Battle2);
    EXPECT_FALSE(Flee());
    for (int blow = 0; blow < 10 && Current()->Text == Text::Battle2 && BattleMonster() != nullptr;
         ++blow)
    {
        Fight();
        Settle(1.5);
    }

    // Discarding for gold.
    Ok(Text::Discard);
    WaitFor(Text::DiscardToEarnGold);
    EXPECT_FALSE(Tap(OnBoard("ChainMail")));
    ASSERT_TRUE(Tap(OnBoard("ShortSword")));
    WaitFor(Text::Discard2);
    EXPECT_FALSE(Take(OnBoard("ShortSword")));
    ASSERT_TRUE(Discard(OnBoard("ShortSword")));

    // Acquiring tiles.
    Ok(Text::Items);
    Ok(Text::Items1);
    Ok(Text::Items2);
    Ok(Text::Acquire);
    Ok(Text::GainGold);
    Ok(Text::GainGold2);
    WaitFor(Text::Acquire1);
    const std::shared_ptr<Tile> first = OnBoard("Slash");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Tap(first));
    Ok(Text::ExplainCost);
    WaitFor(Text::Acquire2);
    ASSERT_TRUE(Take(first));
    Ok(Text::Acquire3);
    Settle(1.0);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->Text.empty());
    for (const char* id : {"ShortSword", "ChainMail"})
    {
        const std::shared_ptr<Tile> tile = OnBoard(id);
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_FALSE(Discard(tile));
        ASSERT_TRUE(Tap(tile));
        Settle(1.0);
        ASSERT_TRUE(Take(tile));
        Settle(1.5);
    }

    // The bear.
    Ok(Text::PowerfulMonster);
    WaitFor(Text::PowerfulMonster2);
    ASSERT_TRUE(Tap(OnBoard("Bear")));
    Ok(Text::PowerfulMonster3);
    WaitFor(Text::PowerfulMonster4);
    ASSERT_TRUE(TapBelt("ShortSword"));
    WaitFor(Text::PowerfulMonster5);
    EXPECT_EQ(HeroAttack(), 3);
    Ok(Text::PowerfulMonster5);
    WaitFor(Text::PowerfulMonster6);
    ASSERT_NE(BattleMonster(), nullptr);
    EXPECT_EQ(BattleMonster()->CurrentAttack->Damage(), 0);
    Ok(Text::PowerfulMonster6);
    WaitFor(Text::PowerfulMonster7);
    ASSERT_TRUE(Fight());
    Ok(Text::PowerfulMonster9);
    WaitFor(Text::PowerfulMonster10);
    EXPECT_EQ(BattleMonster()->Block, 4);
    Ok(Text::PowerfulMonster10);
    WaitFor(Text::UnequipSword);
    ASSERT_TRUE(TapBelt("ShortSword"));
    WaitFor(Text::EquipChainmail);
    EXPECT_EQ(BattleMonster()->CurrentAttack->Damage(), 5);
    ASSERT_TRUE(TapBelt("ChainMail"));
    Ok(Text::BlockExplanation);
    WaitFor(Text::AttackBearSecondTime);
    ASSERT_TRUE(Fight());
    Ok(Text::BeginFinishBearBattle);
    WaitFor(Text::EquipSword);
    ASSERT_TRUE(TapBelt("ShortSword"));
    WaitFor(Text::EquipSlash);
    const int withSword = HeroAttack();
    ASSERT_TRUE(TapBelt("Slash"));
    WaitFor(Text::ExplainSlash);
    EXPECT_EQ(HeroAttack(), withSword + 3);
    Ok(Text::ExplainSlash);
    Ok(Text::ExplainSlash2);
    Ok(Text::ExplainSlash3);
    WaitFor(Text::FinishBear);
    EXPECT_FALSE(Flee());
    for (int blow = 0; blow < 10 && BattleMonster() != nullptr; ++blow)
    {
        Fight();
        Settle(1.5);
    }

    // The home stretch: the player is healed, and clears the last board alone.
    WaitFor(Text::HomeStretch);
    EXPECT_EQ(TheHero().CurrentHp(), TheHero().MaxHp());
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, 0);
    Ok(Text::HomeStretch);
    Ok(Text::HomeStretch2);
    Settle(3.0);
    for (int guard = 0; guard < 60 && Current() != nullptr && Current()->Text.empty(); ++guard)
    {
        std::shared_ptr<Tile> monster;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->AsMonster() != nullptr)
            {
                monster = tile;
                break;
            }
        }
        if (monster == nullptr)
        {
            break;
        }
        if (BattleMonster() == nullptr)
        {
            Tap(monster);
            Settle(1.0);
        }
        Fight();
        Settle(1.5);
    }
    Ok(Text::Congrats);
    Settle(1.0);

    EXPECT_TRUE(Profile().HasCompletedMainTutorial);
    // The way back to the menu has begun: nothing of the run waits. The last step never
    // continues, so the cancel key stays off until a hero selection or a resumed run.
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    EXPECT_FALSE(KeyboardManager::Instance().IsCancelEnabled);
}

// Each step's factory builds that step with the whole rest of the chain behind it: the chain
// from a later factory is the tail of the chain from the first, step for step, and made of
// fresh steps.
TEST_F(TutorialFirstRunTest, EachStepsFactoryBuildsItsStepAndTheRestOfTheChain)
{
    const auto steps = [](std::shared_ptr<Tutorial> first)
    {
        std::vector<std::shared_ptr<Tutorial>> chain;
        for (auto step = std::move(first); step != nullptr; step = step->Next)
        {
            chain.push_back(step);
        }
        return chain;
    };
    const auto whole = steps(Tutorials::Intro());
    ASSERT_EQ(whole.size(), 52U);
    EXPECT_TRUE(whole.back()->Text.empty());
    EXPECT_FALSE(whole.back()->ShowNextButton);

    struct Case
    {
        const char* name;
        std::shared_ptr<Tutorial> (*factory)();
        std::size_t index;
    };
    const Case cases[] = {
        {"Intro3", &Tutorials::Intro3, 2},
        {"Health", &Tutorials::Health, 3},
        {"Battle2", &Tutorials::Battle2, 9},
        {"Discard", &Tutorials::Discard, 10},
        {"Discard2", &Tutorials::Discard2, 12},
        {"ExplainCost", &Tutorials::ExplainCost, 20},
        {"Acquire4", &Tutorials::Acquire4, 23},
        {"PowerfulMonster", &Tutorials::PowerfulMonster, 24},
        {"AttackBearFirstTime", &Tutorials::AttackBearFirstTime, 30},
        {"WaitForBearAttack", &Tutorials::WaitForBearAttack, 31},
        {"EquipChainmail", &Tutorials::EquipChainmail, 35},
        {"BearDefeated", &Tutorials::BearDefeated, 46},
        {"HomeStretch", &Tutorials::HomeStretch, 47},
        {"SpawnFinalBoard", &Tutorials::SpawnFinalBoard, 49},
        {"TutorialOver", &Tutorials::TutorialOver, 51},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto tail = steps(c.factory());
        ASSERT_EQ(tail.size(), whole.size() - c.index);
        for (std::size_t i = 0; i < tail.size(); ++i)
        {
            const Tutorial& step = *tail[i];
            const Tutorial& expected = *whole[c.index + i];
            EXPECT_NE(&step, &expected) << "step " << c.index + i << " is shared";
            EXPECT_EQ(step.Text, expected.Text) << "step " << c.index + i;
            EXPECT_EQ(step.Slot, expected.Slot) << "step " << c.index + i;
            EXPECT_EQ(step.ShowNextButton, expected.ShowNextButton) << "step " << c.index + i;
            EXPECT_EQ(static_cast<bool>(step.AllowTaskFilter),
                      static_cast<bool>(expected.AllowTaskFilter))
                << "step " << c.index + i;
        }
    }
    // The steps are named after what they say.
    EXPECT_EQ(Tutorials::Health()->Text, Text::Health);
    EXPECT_EQ(Tutorials::AttackBearFirstTime()->Text, Text::PowerfulMonster7);
    EXPECT_EQ(Tutorials::Congrats()->Text, Text::Congrats);
}

} // namespace
} // namespace game::testing
