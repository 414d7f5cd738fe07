#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/StackableUi.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "effects/base/conditions/IfThisTile.h"
#include "effects/base/triggers/WhenDepleted.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/healing/RestoreHealthToFull.h"
#include "effects/items/usage/ApplyOncePerBattle.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/SubDungeon.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/EnemyAttackOverride.h"
#include "model/buffs/Marked.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Stunned.h"
#include "model/buffs/Wounded.h"
#include "presenters/ActionViews.h"
#include "presenters/BattleScene.h"
#include "presenters/MonsterTraitViews.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/headless/HeadlessBattleScene.h"
#include "presenters/headless/HeadlessMonsterTraitViews.h"
#include "presenters/headless/HeadlessRunEndScreens.h"
#include "presenters/headless/HeadlessSelectionPresenter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/ActiveHeroManager.h"
#include "rules/DeathPredictor.h"
#include "rules/DungeonUtil.h"
#include "rules/Victory.h"
#include "tasks/SelectMinionInBelt.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/InertScreen.h"
#include "tests/support/Installed.h"
#include "tests/support/Shielded.h"
#include "ui/views/DrawnTileViewPresenters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::EndRecorder;
using testing::Installed;
using testing::MakeTile;
using testing::Shielded;

class BlockSpecial final : public Effect
{
public:
    int BlockAdded() const override { return 2; }
};

class BattleFlowTest : public testing::BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(2);
    }

    bool BattleIsOver()
    {
        return Dungeon().Battle == nullptr && BattleScene::Current() == nullptr &&
               UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL) == 0 &&
               TheBoard().SelectedTile == nullptr;
    }

    Installed<RunEndScreens, EndRecorder> endScreens;
};

TEST_F(BattleFlowTest, EnteringABattleOpensTheScreenAndArmsTheMonsterOnce)
{
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    monster->AddSpecial(std::make_shared<BlockSpecial>());
    monster->StartingBuffs.push_back(std::make_shared<Marked>());
    EnterBattle(*monster);

    ASSERT_NE(Dungeon().Battle, nullptr);
    EXPECT_EQ(Dungeon().Battle->Monster, monster.get());
    EXPECT_EQ(monster->Block, 2) << "its specials' block before any blow";
    EXPECT_TRUE(monster->HasBuff(Marked().Id));
    EXPECT_TRUE(monster->StartingBuffs.empty()) << "only the first battle gets them";
    ASSERT_NE(monster->CurrentAttack, nullptr);
    BattleScene* scene = BattleScene::Current();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), scene);
    EXPECT_TRUE(scene->IsCancelButtonShown());
    EXPECT_FALSE(scene->IsFleeButtonShown());
    EXPECT_TRUE(scene->IsFightButtonShown());
    EXPECT_TRUE(scene->isIntroAnimationCompleted);
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), &TheHero());
}

// Writes down what the monster's card shows of the battle: its attack bubble, with the attack
// it shows, and the tap that opens its notes.
class BubbleRecorder final : public HeadlessMonsterTraitViews
{
public:
    void ShowCurrentAttack(Monster& monster) override
    {
        shown.push_back("show");
        attacks.push_back(monster.CurrentAttack.get());
    }
    void HideCurrentAttack(Monster& /*monster*/) override { shown.push_back("hide"); }
    void EnableShowInfoOnTap(Monster& /*monster*/, bool shouldEnable) override
    {
        shown.push_back(shouldEnable ? "notes on" : "notes off");
    }

    std::vector<std::string> shown;
    std::vector<const Attack*> attacks;
};

// The bubble shows the attack to come from the battle's start, after every blow, once an
// override has run out, not while the monster is stunned, and goes with the battle.
TEST_F(BattleFlowTest, TheMonstersBubbleFollowsItsAttackToComeUntilTheBattleEnds)
{
    Installed<MonsterTraitViews, BubbleRecorder> views;
    auto monster = AddMonster("Ogre", 40, Hits({1, 2}), 4);
    EnterBattle(*monster);
    EXPECT_EQ(views->shown, (std::vector<std::string>{"notes on", "show"}));
    ASSERT_FALSE(views->attacks.empty());
    EXPECT_EQ(views->attacks.back(), monster->CurrentAttack.get());
    const Attack* opening = monster->CurrentAttack.get();

    views->shown.clear();
    Fight(*monster);
    EXPECT_EQ(views->shown, std::vector<std::string>{"show"}) << "the next attack after its blow";
    EXPECT_NE(views->attacks.back(), opening);
    EXPECT_EQ(views->attacks.back(), monster->CurrentAttack.get());

    // For one exchange the monster rests; when the override runs out its own attack is back.
    auto resting = MakeAttack({AttackDetail::Noop()}, "Rest");
    monster->ApplyBuff(std::make_shared<EnemyAttackOverride>(resting));
    ASSERT_EQ(monster->CurrentAttack, resting);
    views->shown.clear();
    Fight(*monster);
    EXPECT_FALSE(monster->HasBuff("EnemyAttackOverride"));
    ASSERT_FALSE(views->shown.empty());
    EXPECT_EQ(views->shown.back(), "show") << "the override's end shows the bubble again";
    EXPECT_EQ(views->attacks.back(), monster->CurrentAttack.get());
    EXPECT_NE(views->attacks.back(), resting.get());

    // Stunned for two turns: after the first the monster still cannot strike.
    monster->ApplyBuff(std::make_shared<Stunned>(1));
    views->shown.clear();
    Fight(*monster);
    EXPECT_EQ(views->shown, std::vector<std::string>{"hide"});
    views->shown.clear();
    Fight(*monster);
    EXPECT_EQ(views->shown, std::vector<std::string>{"show"}) << "free again, it shows its attack";

    views->shown.clear();
    BattleScene::Current()->ClickFlee();
    Settle();
    ASSERT_TRUE(BattleIsOver());
    // The parting blow shows the next attack; the battle's end takes the notes' tap and then the
    // bubble away.
    EXPECT_EQ(views->shown, (std::vector<std::string>{"show", "notes off", "hide"}));
}

// A drawn presenter that only draws: whatever it does with the selection, starting and ending
// the battle is the selection tasks' business.
class DrawingOnlySelection final : public HeadlessSelectionPresenter
{
public:
    void BeginSelected(Tile&) override {}
    void ShowDeselected(Tile&) override {}
};

TEST_F(BattleFlowTest, SelectingAMonsterStartsItsBattleWhateverPresenterIsInstalled)
{
    SelectionPresenter::Slot::Install(std::make_unique<DrawingOnlySelection>());
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    EnterBattle(*monster);
    ASSERT_NE(Dungeon().Battle, nullptr);
    EXPECT_EQ(Dungeon().Battle->Monster, monster.get());

    BattleScene::Current()->ClickCancel();
    Settle();
    EXPECT_TRUE(BattleIsOver());
    SelectionPresenter::Slot::Install(nullptr);
}

// A drawn battle screen that only draws its fight button; the forecast beside the button is
// the battle's business all the same.
class DrawingOnlyBattleScreen final : public HeadlessBattleScene
{
public:
    void DrawFightButton() override { ++fightButtonsShown; }
    int fightButtonsShown = 0;
};

TEST_F(BattleFlowTest, EachExchangeEndsWithAFreshForecastWhateverScreenIsInstalled)
{
    DrawingOnlyBattleScreen screen;
    BattleScene::Install(&screen);
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_EQ(screen.fightButtonsShown, 2) << "at the start and after the exchange";
    EXPECT_EQ(TheHero().CurrentHp(), 17);
    EXPECT_EQ(monster->CurrentHp(), 8);
    const std::optional<DeathPredictor::Outcome> forecast = DeathPredictor::LastOutcome;
    ASSERT_TRUE(forecast.has_value()) << "made once the exchange is over";
    EXPECT_EQ(forecast->HeroHp, 14);
    EXPECT_EQ(forecast->MonsterHp, 6);

    BattleScene::Current()->ClickFlee();
    Settle();
    BattleScene::Install(nullptr);
}

// Using a once-per-battle ability counts as the hero's first blow: through the drawn views the
// flee button takes the cancel button's place, and the battle can no longer be backed out of.
TEST_F(BattleFlowTest, AOncePerBattleAbilityPutsTheFleeButtonInPlaceOfCancel)
{
    DrawnActionViews drawn;
    ActionViews::Install(&drawn);
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    EnterBattle(*monster);
    BattleScene* scene = BattleScene::Current();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->IsCancelButtonShown());
    ApplyOncePerBattle once;
    once.MarkUsed();
    EXPECT_FALSE(scene->IsCancelButtonShown());
    EXPECT_TRUE(scene->IsFleeButtonShown());
    ActionViews::Install(nullptr);
    scene->ClickFlee();
    Settle();
    EXPECT_EQ(BattleScene::Current(), nullptr) << "the flee button leads out";
}

// A monster that rises only once the test says so.
class SlowRise final : public HeadlessSelectionPresenter
{
public:
    engine::Routine RaiseMonster(Tile&) override
    {
        co_await engine::WaitUntil([] { return risen; });
    }
    static inline bool risen = false;
};

// A monster's view rises before anything else queued on "main" may run.
TEST_F(BattleFlowTest, ASelectedMonsterHoldsMainUntilItHasRisen)
{
    SlowRise::risen = false;
    SelectionPresenter::Slot::Install(std::make_unique<SlowRise>());
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    // Only a tile with a view waits for its view's moves.
    TheEngine().Scenes().CreateObject("goblin-view").AddComponent<View>().Attach(monster.get());
    bool ranAfter = false;
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster), &TheBoard()));
    Timeline::Instance().QueueAction([&ranAfter] { ranAfter = true; });
    for (int frame = 0; frame < 10; ++frame)
    {
        Step();
    }
    EXPECT_FALSE(ranAfter);

    SlowRise::risen = true;
    Settle();
    EXPECT_TRUE(ranAfter);
    ASSERT_NE(Dungeon().Battle, nullptr);
    EXPECT_EQ(Dungeon().Battle->Monster, monster.get());
    SelectionPresenter::Slot::Install(nullptr);
}

struct ExchangeCase
{
    const char* name;
    std::function<std::vector<std::shared_ptr<AttackDetail>>()> parts;
    int heroHp;
    int heroBlock;
    int expectedHeroHp;
    int expectedMonsterHp;
    int expectedMonsterBlock;
    std::string expectedHeroBuff;
};

TEST_F(BattleFlowTest, EveryKindOfAttackPartPlaysItsPartOfTheExchange)
{
    using D = AttackDetail;
    const ExchangeCase cases[] = {
        {"damage", [] { return std::vector{D::Attack(3)}; }, 20, 0, 17, 10, 0, ""},
        {"healing after the hero's blow", [] { return std::vector{D::Heal(3)}; }, 20, 0, 20, 13, 0,
         ""},
        {"armour kept until the hero's next blow", [] { return std::vector{D::AddArmor(4)}; }, 20,
         0, 20, 10, 4, ""},
        {"poison",
         [] {
             return std::vector{D::Attack(1), D::Poison(1)};
         },
         20, 0, 19, 10, 0, Poison().Id},
        {"self-damage",
         [] {
             return std::vector{D::Attack(1), D::SetSelfDamage(2)};
         },
         20, 0, 19, 8, 0, ""},
        {"disarm", [] { return std::vector{D::Disarm()}; }, 20, 0, 20, 10, 0, Disarm().Id},
        {"wound",
         [] {
             return std::vector{D::Attack(1), D::Wound()};
         },
         20, 0, 19, 10, 0, Wounded().Id},
        {"block stops a plain blow", [] { return std::vector{D::Attack(3)}; }, 20, 5, 20, 10, 0,
         ""},
        {"piercing goes through block",
         [] {
             return std::vector{D::Attack(3), D::Piercing()};
         },
         20, 5, 17, 10, 0, ""},
        {"waiting does nothing", [] { return std::vector{D::Noop()}; }, 20, 0, 20, 10, 0, ""},
        // Last: the hero's death ends the run.
        {"quick strikes first and a fallen hero strikes no more",
         [] {
             return std::vector{D::Attack(5), D::Quick()};
         },
         4, 0, 0, 12, 0, ""},
    };
    int round = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int cell = 4;
        TheHero().Hp = std::make_unique<Stat>(c.heroHp, 20);
        TheHero().Buffs() = BuffMap();
        if (c.heroBlock > 0)
        {
            TheHero().Buffs().Set("Shielded", std::make_shared<Shielded>(c.heroBlock));
        }
        const auto parts = c.parts;
        auto monster = AddMonster(
            "Monster" + std::to_string(round++), 12,
            [parts] { return std::vector{MakeAttack(parts())}; }, cell);
        monster->Hp = std::make_unique<Stat>(12, 20);
        EnterBattle(*monster);
        Fight(*monster);
        EXPECT_EQ(TheHero().CurrentHp(), c.expectedHeroHp);
        // The hero's blow of 2 comes before the monster's answer unless the attack is quick.
        EXPECT_EQ(monster->CurrentHp(), c.expectedMonsterHp);
        EXPECT_EQ(monster->Block, c.expectedMonsterBlock);
        if (!c.expectedHeroBuff.empty())
        {
            EXPECT_TRUE(TheHero().HasBuff(c.expectedHeroBuff));
        }
        if (c.expectedHeroHp > 0)
        {
            BattleScene* scene = BattleScene::Current();
            ASSERT_NE(scene, nullptr);
            EXPECT_TRUE(scene->IsFightButtonShown()) << "control comes back to the player";
            EXPECT_TRUE(scene->IsFleeButtonShown()) << "after the first blow the hero may flee";
            scene->ClickFlee();
            Settle();
        }
        EXPECT_TRUE(BattleIsOver());
        TheBoard().Tiles[static_cast<std::size_t>(cell)] = nullptr;
    }
}

TEST_F(BattleFlowTest, AnExchangeWithAFallenSideChangesNothing)
{
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    EnterBattle(*monster);
    monster->Hp->SetCurrent(0);
    BattleScene* scene = BattleScene::Current();
    ASSERT_NE(scene, nullptr);
    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), 20);
    EXPECT_TRUE(scene->IsFightButtonShown()) << "the buttons stay as they were";
    EXPECT_FALSE(monster->IsFinished());
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

TEST_F(BattleFlowTest, AKillPaysGoldCountsAndRefillsTheMonstersColumn)
{
    auto monster = AddMonster("Goblin", 2, Hits({3}), 7);
    AddMonster("Bystander", 50, Hits({1}), 0);
    auto loot = MakeTile<Item>("Loot");
    Dungeon().DungeonDeck.AddCard(loot);
    const int goldBefore = Dungeon().Gold;
    EnterBattle(*monster);
    Fight(*monster);

    EXPECT_EQ(monster->CurrentHp(), 0);
    EXPECT_TRUE(monster->IsFinished());
    EXPECT_EQ(TheHero().CurrentHp(), 20) << "a monster killed first does not answer";
    EXPECT_EQ(Dungeon().Gold, goldBefore + 1);
    EXPECT_EQ(Meta().MonstersDefeated, 1);
    EXPECT_EQ(TheBoard().IndexOfTile(monster.get()), -1);
    EXPECT_EQ(TheBoard().Tiles[7], loot) << "the next card falls into the freed column";
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 0);
    EXPECT_TRUE(BattleIsOver());
}

// A run-wide rule that offers a tile for every slain monster's cell.
class LeavesATile final : public Effect
{
public:
    std::shared_ptr<Tile> CreateTileInPlaceOfDeadMonster(Monster* /*monster*/) override
    {
        return MakeTile<Item>("Remains");
    }
};

TEST_F(BattleFlowTest, AnOfferedTileTakesTheSlainMonstersCellUnlessTheDungeonIsOver)
{
    Meta().AddGlobalEffect(std::make_shared<LeavesATile>());
    for (const bool isLastMonster : {false, true})
    {
        SCOPED_TRACE(isLastMonster ? "the last monster" : "a monster among others");
        std::fill(TheBoard().Tiles.begin(), TheBoard().Tiles.end(), nullptr);
        Dungeon().DungeonDeck.Empty();
        Meta().MonstersDefeated = 0;
        auto monster = AddMonster("Goblin", 2, Hits({3}), 7);
        if (!isLastMonster)
        {
            AddMonster("Bystander", 50, Hits({1}), 0);
        }
        auto loot = MakeTile<Item>("Loot");
        Dungeon().DungeonDeck.AddCard(loot);
        EnterBattle(*monster);
        Fight(*monster);

        EXPECT_TRUE(monster->IsFinished());
        EXPECT_EQ(Meta().MonstersDefeated, 1);
        EXPECT_EQ(TheBoard().IndexOfTile(monster.get()), -1);
        const auto& cell = TheBoard().Tiles[7];
        if (isLastMonster)
        {
            EXPECT_EQ(cell, nullptr) << "removed, not replaced";
        }
        else
        {
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Id, "Remains");
        }
        EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 1) << "no card is drawn for the cell";
    }
}

TEST_F(BattleFlowTest, FleeingTakesOneLastBlowAndLeavesTheMonsterOnTheBoard)
{
    auto monster = AddMonster("Ogre", 30, Hits({3}), 4);
    EnterBattle(*monster);
    BattleScene* scene = BattleScene::Current();
    ASSERT_NE(scene, nullptr);
    scene->ClickFlee();
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "no flight before the first blow";
    Fight(*monster);
    ASSERT_EQ(TheHero().CurrentHp(), 17);
    scene->ClickFlee();
    scene->ClickFlee();
    Settle();

    EXPECT_EQ(TheHero().CurrentHp(), 14) << "one parting blow, however often flee is pressed";
    EXPECT_EQ(monster->CurrentHp(), 28);
    EXPECT_EQ(TheBoard().Tiles[4], monster);
    EXPECT_TRUE(BattleIsOver());
    EXPECT_EQ(monster->Block, 0);
    EXPECT_EQ(monster->CurrentAttack, nullptr) << "until the next battle start";
}

// A battle that ends, by a kill or by a flight, while another screen is on top of its own still
// takes its screen off the stack: left there, the board would never be calm again (a boss would
// wait for ever to be presented) and the stack would point at a closed screen.
TEST_F(BattleFlowTest, ABattleEndingUnderAnotherScreenTakesItsOwnScreenOffTheStack)
{
    const std::string main = UiStackManager::MAIN_UI_CHANNEL;
    for (const bool isFlight : {false, true})
    {
        SCOPED_TRACE(isFlight ? "a flight" : "a kill");
        // Another monster keeps the dungeon going after the kill.
        AddMonster("Bystander", 30, Hits({1}), 0);
        auto monster = AddMonster(isFlight ? "Ogre" : "Rat", isFlight ? 30 : 2, Hits({3}), 4);
        EnterBattle(*monster);
        BattleScene* scene = BattleScene::Current();
        ASSERT_NE(scene, nullptr);
        if (isFlight)
        {
            Fight(*monster);
        }
        // A screen of its own on the stack, standing for one a battle may open (a draft on a
        // kill).
        testing::InertScreen above;
        UiStackManager::Push(main, &above);
        if (isFlight)
        {
            scene->ClickFlee();
        }
        else
        {
            Fight(*monster);
        }
        Settle();

        EXPECT_EQ(Dungeon().Battle, nullptr);
        EXPECT_EQ(BattleScene::Current(), nullptr);
        EXPECT_EQ(UiStackManager::GetDepth(main), 1);
        EXPECT_EQ(UiStackManager::Peek(main), &above);
        UiStackManager::Pop(main);
    }
}

// A selected shield meets the parting blow, and a spent block ability is put away.
TEST_F(BattleFlowTest, FleeingWithSelectedBeltTilesBlocksThePartingBlow)
{
    auto shield = testing::MakeTile<Item>("Shield");
    shield->AddEffect(std::make_shared<BlockSpecial>());
    shield->Durability = std::make_unique<Stat>(5);
    Carry(shield, 0);
    auto monster = AddMonster("Ogre", 30, Hits({3, 3}), 4);
    EnterBattle(*monster);
    Fight(*monster);
    ASSERT_EQ(TheHero().CurrentHp(), 17);
    TheBelt().SelectTile(shield, true);
    BattleScene::Current()->ClickFlee();
    Settle();

    EXPECT_EQ(TheHero().CurrentHp(), 16) << "the shield took 2 of the 3";
    EXPECT_TRUE(BattleIsOver());
}

TEST_F(BattleFlowTest, CancellingBeforeTheFirstBlowEndsTheBattleUnharmed)
{
    auto monster = AddMonster("Ogre", 30, Hits({3}), 4);
    EnterBattle(*monster);
    BattleScene::Current()->ClickCancel();
    Settle();
    EXPECT_TRUE(BattleIsOver());
    EXPECT_EQ(TheHero().CurrentHp(), 20);
    EXPECT_EQ(monster->CurrentHp(), 30);

    // A second battle with the same monster starts afresh.
    EnterBattle(*monster);
    ASSERT_NE(BattleScene::Current(), nullptr);
    EXPECT_TRUE(BattleScene::Current()->IsCancelButtonShown());
    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), 17);
    BattleScene::Current()->ClickCancel();
    EXPECT_NE(Dungeon().Battle, nullptr) << "after the first blow only fleeing ends it";
}

TEST_F(BattleFlowTest, AMinionFightsThroughACopyInTheHerosPlace)
{
    auto wolf = MakeTile<Minion>("Wolf");
    wolf->Hp = std::make_unique<Stat>(6);
    wolf->Attack = 4;
    Carry(wolf, 0);
    auto monster = AddMonster("Goblin", 10, Hits({3}), 4);
    EnterBattle(*monster);
    TheBelt().SelectTile(wolf, true);
    const auto fighter = SelectMinionInBelt::Execute(*wolf, true, false);
    ASSERT_NE(fighter, nullptr);
    ASSERT_NE(fighter.get(), wolf.get());
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), fighter.get());
    EXPECT_TRUE(BattleScene::Current()->IsHeroCardAside());
    Fight(*monster);

    EXPECT_EQ(monster->CurrentHp(), 6) << "the copy strikes with the minion's attack";
    EXPECT_EQ(fighter->CurrentHp(), 3) << "and takes the answer";
    EXPECT_EQ(wolf->CurrentHp(), 6) << "the belt minion never fights";
    EXPECT_EQ(TheHero().CurrentHp(), 20);

    TheBelt().SelectTile(wolf, false);
    EXPECT_EQ(SelectMinionInBelt::Execute(*wolf, false, false), nullptr);
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), &TheHero());
    EXPECT_FALSE(BattleScene::Current()->IsHeroCardAside());
}

TEST_F(BattleFlowTest, AnAbilityWaitingForItsAcceptButtonIsPutDownNotSpentByTheBlow)
{
    auto waiting = MakeTile<Ability>("Waiting");
    waiting->Durability = std::make_unique<Stat>(3);
    waiting->AddEffect(std::make_shared<RequiresConfirmation>());
    auto plain = MakeTile<Ability>("Plain");
    plain->Durability = std::make_unique<Stat>(3);
    Carry(waiting, 0);
    Carry(plain, 1);
    auto monster = AddMonster("Goblin", 10, Hits({1}), 4);
    EnterBattle(*monster);
    TheBelt().SelectTile(waiting, true);
    TheBelt().SelectTile(plain, true);
    Fight(*monster);

    EXPECT_FALSE(TheBelt().IsTileSelected(waiting.get())) << "the blow puts the waiting tile down";
    EXPECT_EQ(waiting->Durability->Current(), 3) << "unused until its button is pressed";
    EXPECT_EQ(plain->Durability->Current(), 2) << "an ability that needs no button is spent";
}

TEST_F(BattleFlowTest, ChoosingAMinionOutsideABattleChangesNothing)
{
    auto wolf = MakeTile<Minion>("Wolf");
    wolf->Hp = std::make_unique<Stat>(6);
    Carry(wolf, 0);
    TheBelt().SelectTile(wolf, true);
    EXPECT_EQ(SelectMinionInBelt::Execute(*wolf, true, false), nullptr);
    EXPECT_EQ(static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit), &TheHero());
}

TEST_F(BattleFlowTest, TheHerosDeathEndsTheRunInDefeat)
{
    int deathsHeard = 0;
    auto listener = std::make_shared<Effect>();
    listener->OnPlayerDeathAction = [&deathsHeard] { ++deathsHeard; };
    Dungeon().GlobalEffects.push_back(listener);
    TheHero().Hp = std::make_unique<Stat>(3, 20);
    auto monster = AddMonster("Ogre", 30, Hits({5}), 4);
    EnterBattle(*monster);
    Fight(*monster);

    EXPECT_EQ(TheHero().CurrentHp(), 0);
    EXPECT_EQ(deathsHeard, 1);
    EXPECT_EQ(endScreens->endScreens, 1);
    EXPECT_FALSE(endScreens->wasVictory);
    EXPECT_TRUE(Meta().HasEnded) << "the dead hero's run is never saved again";
    EXPECT_TRUE(BattleIsOver());
    EXPECT_EQ(monster->CurrentHp(), 28);
}

TEST_F(BattleFlowTest, ADeathInBattleReportsTheMonsterThatKilledTheHero)
{
    testing::AnalyticsRecorder recorder;
    TheHero().Hp = std::make_unique<Stat>(3, 20);
    auto monster = AddMonster("Ogre", 30, Hits({5}), 4);
    EnterBattle(*monster);
    Fight(*monster);

    ASSERT_EQ(TheHero().CurrentHp(), 0);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"player_killed_by_monster id='Ogre'"});
}

// The last monster of the journey and the hero fall to the same blow, and the hero's armour,
// used up by it, restores health to full as it breaks: the death stands, and the run ends in
// defeat with the dungeon not cleared.
TEST_F(BattleFlowTest, AHeroWhoseBreakingArmourHealsAfterTheKillingBlowStaysDead)
{
    auto journey = std::make_unique<Journey>();
    journey->Dungeons.push_back(std::make_unique<SubDungeon>());
    Meta().CurrentJourney = std::move(journey);
    Meta().Hero = std::make_unique<Hero>();
    DungeonUtil::SetupDefaultProcessors();
    int deathsHeard = 0;
    auto listener = std::make_shared<Effect>();
    listener->OnPlayerDeathAction = [&deathsHeard] { ++deathsHeard; };
    Dungeon().GlobalEffects.push_back(listener);
    TheHero().Hp = std::make_unique<Stat>(3, 20);
    auto armour = MakeTile<Item>("LastWard");
    armour->ItemType = ItemType::Armor;
    armour->Durability = std::make_unique<Stat>(1);
    armour->AddEffect(std::make_shared<AddBlock>(2));
    armour->AddEffect(std::make_shared<WhenDepleted>(
        std::make_shared<IfThisTile>(std::make_shared<RestoreHealthToFull>(true))));
    Carry(armour, 0);
    TheBelt().SelectTile(armour, true);
    using D = AttackDetail;
    auto monster = AddMonster(
        "Zealot", 2,
        [] {
            return std::vector{MakeAttack({D::Attack(6), D::Quick(), D::SetSelfDamage(2)})};
        },
        4);
    EnterBattle(*monster);
    Fight(*monster);
    Settle(15.0);

    EXPECT_EQ(monster->CurrentHp(), 0);
    EXPECT_EQ(deathsHeard, 1);
    EXPECT_TRUE(Meta().HasEnded);
    EXPECT_FALSE(Meta().IsVictory);
    EXPECT_EQ(Meta().DungeonsCompleted, 0);
    EXPECT_EQ(endScreens->endScreens, 1);
    EXPECT_FALSE(endScreens->wasVictory);
    ASSERT_NE(CurrentRun::Dungeon(), nullptr) << "the dungeon was not cleared";
    EXPECT_EQ(TheBelt().TileAt(0), nullptr) << "the armour broke";
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

TEST_F(BattleFlowTest, KillingTheLastMonsterOfTheLastDungeonCompletesTheJourney)
{
    auto journey = std::make_unique<Journey>();
    journey->Dungeons.push_back(std::make_unique<SubDungeon>());
    Meta().CurrentJourney = std::move(journey);
    Meta().Hero = std::make_unique<Hero>();
    DungeonUtil::SetupDefaultProcessors();
    auto monster = AddMonster("Boss", 2, Hits({3}), 4);
    EnterBattle(*monster);
    Fight(*monster);

    EXPECT_EQ(Meta().DungeonsCompleted, 1);
    EXPECT_EQ(CurrentRun::Dungeon(), nullptr) << "the run has no dungeon left to play";
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    Settle(15.0);
    EXPECT_TRUE(Meta().IsVictory) << "the victory sequence follows";
    EXPECT_EQ(endScreens->endScreens, 1);
    EXPECT_TRUE(endScreens->wasVictory);
}

TEST_F(BattleFlowTest, TheVictorySequenceTellsTheEndingAndShowsTheEndOfRun)
{
    Meta().Hero = std::make_unique<Hero>();
    Meta().Hero->Name = "Ada";
    bool finished = false;
    CoroutineHandler::Instance().StartRoutine(
        [](bool& done) -> engine::Routine
        {
            co_await Victory::Start();
            done = true;
        }(finished));
    Settle(15.0);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Meta().IsVictory);
    EXPECT_TRUE(Meta().HasEnded);
    EXPECT_EQ(endScreens->endScreens, 1);
    EXPECT_TRUE(endScreens->wasVictory);
    EXPECT_EQ(endScreens->dialogPages, 7);
}

TEST_F(BattleFlowTest, TheVictorySequenceReportsTheHerosWinAndAnAscensionAboveLevelZero)
{
    struct Case
    {
        HeroClass heroClass;
        int prestigeLevel;
        std::map<std::string, int> expected;
    };
    for (const Case& c :
         {Case{HeroClass::warrior, 0, {{"win_vaziv", 100}}},
          Case{HeroClass::hunter, 2, {{"ascension_victory", 100}, {"win_yorwen", 100}}}})
    {
        SCOPED_TRACE(c.prestigeLevel);
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        Meta().Hero = std::make_unique<Hero>();
        Meta().Hero->HeroClass = c.heroClass;
        Meta().PrestigeLevel = c.prestigeLevel;
        Meta().HasEnded = false;
        CoroutineHandler::Instance().StartRoutine(Victory::Start());
        Settle(15.0);
        EXPECT_EQ(Storage::Instance().ActiveSave->AchievementProgress, c.expected);
    }
    Storage::Instance().ActiveSave = nullptr;
}

// Notes, at each page dialog, which of the ending's two prop loops is sounding.
class LoopListener final : public HeadlessRunEndScreens
{
public:
    engine::Routine Dialog(const std::vector<std::string>& /*pages*/,
                           const std::vector<std::string>& /*voices*/) override
    {
        std::string heard;
        for (const std::string* loop :
             {&Sounds::GAME_ENDING_VELKIN_RAISES_TV, &Sounds::ITEM_LOOK_BANNER})
        {
            const engine::EventInstance instance =
                LoopingSoundManager::Instance().Registered(*loop);
            const bool isSounding =
                AudioHost::Get().IsValid(instance) &&
                AudioHost::Get().GetPlaybackState(instance) != engine::PlaybackState::Stopped;
            heard += isSounding ? "1" : "0";
        }
        sounding.push_back(heard);
        co_return;
    }

    std::vector<std::string> sounding;
};

TEST_F(BattleFlowTest, TheEndingsPropLoopsSoundOnlyWhileTheirPropsAreShown)
{
    engine::AudioSystem audio(engine::AudioSystem::Options{48000, 17});
    LoopingSoundManager::Release();
    AudioHost::Install(&audio);
    InstallFastAnimationsAmbience();
    audio.LoadBank(GameBanks::MASTER_BANK, false);
    Installed<RunEndScreens, LoopListener> listener;
    Meta().Hero = std::make_unique<Hero>();
    CoroutineHandler::Instance().StartRoutine(Victory::Start());
    Settle(15.0);
    // Pages: the opening, the television's story, the final boss, the ending, the tea; then
    // nothing may still sound.
    const std::vector<std::string> expected = {"00", "10", "10", "00", "01"};
    EXPECT_EQ(listener->sounding, expected);
    EXPECT_FALSE(
        audio.IsValid(LoopingSoundManager::Instance().Registered(Sounds::ITEM_LOOK_BANNER)));
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(nullptr);
}

} // namespace
} // namespace game
