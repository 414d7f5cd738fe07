#include "content/CardPools.h"
#include "content/DungeonDeckBuilder.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/SceneIndex.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/MonotonicClock.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/SubDungeon.h"
#include "presenters/BattleScene.h"
#include "presenters/BetweenDungeonScreens.h"
#include "profile/CurrentPlatform.h"
#include "rules/LocationUtil.h"
#include "rules/PostDungeon.h"
#include "rules/ResumeGame.h"
#include "rules/RunModifiers.h"
#include "rules/StartCustomRun.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SetupDungeonDeckTask.h"
#include "tests/dungeons/CampaignStart.h"
#include "tests/dungeons/SaveComparison.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/StopAtUpgradeBar.h"
#include "tests/support/TempDataFolder.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/frontend/SceneNavigator.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

constexpr double FRAME_SECONDS = 0.1;
// The way to the menu and back takes the player a fraction of a second.
constexpr double QUIT_FRAME_SECONDS = 0.02;
constexpr int SETTLE_FRAME_LIMIT = 600;

// Seeded runs on the real catalogue, played by a random player who quits to the main menu and
// continues every few actions: in a dungeon, in a battle and between dungeons. The save the
// continued run writes is the save the quit wrote.
class QuitAndContinueTest : public EngineFixture
{
protected:
    using Modifier = std::function<std::unique_ptr<DailyChallenge>()>;

    void SetUp() override
    {
        EngineFixture::SetUp();
        // The way back to the menu reloads the game scene through the transit scene.
        engine::SceneManager& scenes = GetEngine().Scenes();
        scenes.RegisterScene(SceneIndex::GAME, "game",
                             [](engine::SceneManager&, engine::Scene&) {});
        scenes.RegisterScene(SceneIndex::TRANSIT, "transit",
                             [](engine::SceneManager&, engine::Scene&) {});
        scenes.LoadScene(SceneIndex::GAME, engine::LoadSceneMode::Single);
        ResetProcessState();
        InstallHeadlessPresenters();
        // The player stops at the bar between dungeons and presses Go itself.
        BetweenDungeonScreens::Slot::Install(std::make_unique<StopAtUpgradeBar>());
        _dataFolder.emplace();
        // The shipped card pools: gifts, drafts, shops and the tiles monsters leave draw on them.
        ASSERT_TRUE(LoadShippedCardPools());
        SetupDungeonDeckTask::SetDeckBuilder(&DungeonDeckBuilder::GenerateDeck);
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        _menuShown = MainMenuScene::Shown().Subscribe([this] { ++_menus; });
    }

    void TearDown() override
    {
        MainMenuScene::Shown().Unsubscribe(_menuShown);
        RunSave::StopBackgroundSaves();
        RunSave::Flush();
        CardPools::LoadFromText({});
        Timeline::Instance().ClearQueue();
        SetupDungeonDeckTask::SetDeckBuilder({});
        DebounceHelper::Instance().Forget();
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        InstallHeadlessPresenters();
        ResetProcessState();
        _dataFolder.reset();
        EngineFixture::TearDown();
    }

    struct Played
    {
        int quits = 0;
        int inBattle = 0;
        int betweenDungeons = 0;
    };

    // A new run of the seed on the journey map, under the modifier when one is given, a
    // standard one on the harder level given.
    void StartRun(std::int32_t seed, HeroClass heroClass, const Modifier& modifier = {},
                  int prestigeLevel = 0)
    {
        Pause();
        if (modifier)
        {
            StartCustomRun::Go(modifier(), heroClass, seed);
        }
        else
        {
            scripted::ScriptedRun::QueueStandardRun(seed, heroClass, prestigeLevel);
        }
        Settle();
    }

    // A new campaign run of the seed, set out on the campaign's first location as the campaign
    // map does, on the journey map.
    void StartCampaign(std::int32_t seed, HeroClass heroClass)
    {
        Pause();
        ASSERT_TRUE(QueueCampaignRun(seed, heroClass));
        Settle();
    }

    // Plays on for at most so many actions, quitting and continuing after about one action in
    // quitEvery and at every stop between dungeons.
    Played PlayOn(std::int32_t playerSeed, int actions, int quitEvery)
    {
        Played played;
        engine::Random player(playerSeed);
        for (int action = 0; action < actions && !HasEnded(); ++action)
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            const bool isBetween = dungeon == nullptr;
            const bool isInBattle = dungeon != nullptr && dungeon->Battle != nullptr;
            if (isBetween || player.Next(quitEvery) == 0)
            {
                played.quits += 1;
                played.inBattle += isInBattle ? 1 : 0;
                played.betweenDungeons += isBetween ? 1 : 0;
                SCOPED_TRACE("quit " + std::to_string(played.quits) + " before action " +
                             std::to_string(action) +
                             (isBetween    ? ", between dungeons"
                              : isInBattle ? ", in a battle"
                                           : ""));
                QuitAndContinue();
                if (::testing::Test::HasFatalFailure())
                {
                    break;
                }
            }
            if (!HasEnded())
            {
                PlayOneAction(player);
                Settle();
            }
        }
        return played;
    }

    // Quits to the main menu as the player does (the run saved on the way, then the scene
    // change), continues from the menu, and checks that the continued run's save is the quit's.
    void QuitAndContinue()
    {
        Pause();
        const int menus = _menus;
        const std::shared_future<RunSaveResult> saved =
            RunSave::SaveAndThen([] { SceneNavigator::GoToMainMenu(); });
        for (int frame = 0;
             saved.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready; ++frame)
        {
            ASSERT_LT(frame, 5000) << "the quit's save never finished";
            Step(QUIT_FRAME_SECONDS);
        }
        ASSERT_EQ(saved.get().outcome, RunSaveOutcome::Written) << saved.get().message;
        for (int frame = 0; _menus == menus; ++frame)
        {
            ASSERT_LT(frame, 100) << "the main menu never showed";
            Step(QUIT_FRAME_SECONDS);
        }
        _quitSave = SaveFile();
        ASSERT_FALSE(_quitSave.empty());

        Pause();
        ResumeGame::Resume();
        Settle();
        ASSERT_NE(CurrentRun::Meta(), nullptr) << "the run continues";
        ExpectSaveAsAtTheQuit();
    }

    // The run saved now writes what the last quit wrote.
    void ExpectSaveAsAtTheQuit()
    {
        CurrentRun::Instance().SaveToFile(true);
        RunSave::Flush();
        const std::string difference = FirstSaveDifference(_quitSave, SaveFile());
        ASSERT_EQ(difference, "") << "the continued run's save differs from the quit's";
    }

    // Enters the battle with the monster and presses fight, without waiting for the exchange.
    void StrikeAt(Monster& monster)
    {
        Pause();
        Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
            std::static_pointer_cast<Tile>(monster.shared_from_this()),
            CurrentRun::Dungeon()->Board.get()));
        Settle();
        ASSERT_NE(CurrentRun::Dungeon()->Battle, nullptr);
        Pause();
        MonsterViewActions::RightActionSelected(monster);
    }

    // The tiles the dungeon still holds, on the board and in its deck.
    static int DungeonTiles()
    {
        const DungeonState& dungeon = *CurrentRun::Dungeon();
        return dungeon.DungeonDeck.TotalCount() +
               static_cast<int>(dungeon.Board->SafeNonNullTiles().size());
    }

    // The first monster on the board, or none.
    static std::shared_ptr<Monster> BoardMonster()
    {
        for (const auto& tile : CurrentRun::Dungeon()->Board->SafeNonNullTiles())
        {
            if (tile->AsMonster() != nullptr)
            {
                return std::static_pointer_cast<Monster>(tile);
            }
        }
        return nullptr;
    }

    void Step(double seconds = FRAME_SECONDS) { EngineHost::Get().Step(seconds); }

    // Steps until no task has waited on any channel for a moment.
    void Settle()
    {
        Timeline& timeline = Timeline::Instance();
        int idle = 0;
        for (int frame = 0; frame < SETTLE_FRAME_LIMIT && idle < 2; ++frame)
        {
            Step();
            idle = timeline.QueuedEventCount() == 0 ? idle + 1 : 0;
        }
        ASSERT_EQ(timeline.QueuedEventCount(), 0) << "tasks still wait";
    }

    static bool HasEnded()
    {
        const GameState* meta = CurrentRun::Meta();
        return meta == nullptr || meta->HasEnded;
    }

private:
    // One tap of the player: travel on between dungeons; in a battle the fight button, now and
    // then flight; otherwise now and then a belt tile, or a board tile (a monster's battle, an
    // item taken while the belt has room, or discarded).
    void PlayOneAction(engine::Random& player)
    {
        Pause();
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon == nullptr)
        {
            PostDungeon::Go();
            return;
        }
        KeepHeroStanding(*dungeon);
        Timeline& timeline = Timeline::Instance();
        if (dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
        {
            BattleScene* scene = BattleScene::Current();
            if (scene != nullptr && scene->IsFleeButtonShown() && player.Next(6) == 0)
            {
                scene->ClickFlee();
                return;
            }
            MonsterViewActions::RightActionSelected(*dungeon->Battle->Monster);
            return;
        }
        const std::vector<std::shared_ptr<Tile>> belt = dungeon->Belt->SafeNonNullTiles();
        if (!belt.empty() && player.Next(5) == 0)
        {
            const std::shared_ptr<Tile>& tile = belt[Pick(player, belt.size())];
            timeline.QueueAction(
                std::make_shared<SelectTileInBeltTask>(tile, dungeon->Belt.get(), false));
            return;
        }
        const std::vector<std::shared_ptr<Tile>> cells = dungeon->Board->SafeNonNullTiles();
        if (cells.empty())
        {
            return;
        }
        const std::shared_ptr<Tile>& tile = cells[Pick(player, cells.size())];
        Board* board = dungeon->Board.get();
        timeline.QueueAction(std::make_shared<SelectTileOnBoardTask>(tile, board));
        if (tile->AsMonster() != nullptr)
        {
            return;
        }
        if (dungeon->Belt->FindFirstEmptySlot() >= 0 && tile->CanAcquire() && player.Next(3) != 0)
        {
            timeline.QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(tile, false));
            return;
        }
        timeline.QueueAction(
            std::make_shared<DiscardItemFromBoardTask>(board, tile, nullptr, nullptr));
    }

    static std::size_t Pick(engine::Random& player, std::size_t count)
    {
        return static_cast<std::size_t>(player.Next(static_cast<int>(count)));
    }

    // The player's hero is hardy enough to see the journey through whatever it deals.
    static void KeepHeroStanding(DungeonState& dungeon)
    {
        Hero* hero = dungeon.Hero.get();
        if (hero != nullptr && hero->Hp != nullptr && hero->CurrentHp() > 0 &&
            hero->CurrentHp() < HARDY_FLOOR)
        {
            hero->Hp->SetMax(std::max(hero->Hp->Max(), HARDY_HIT_POINTS));
            hero->Hp->SetToMax();
        }
    }

    static std::string SaveFile()
    {
        return CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME)
                   ? CurrentPlatform::ReadFile(CurrentRun::SAVE_FILE_NAME)
                   : std::string();
    }

    // The player taking a moment before each press, so presses are never dropped as repeats.
    void Pause() { _clock.Advance(std::chrono::seconds(2)); }

    static constexpr int HARDY_FLOOR = 10;
    static constexpr int HARDY_HIT_POINTS = 40;

    engine::ManualClock _clock;
    std::optional<TempDataFolder> _dataFolder;
    engine::EventToken _menuShown;
    int _menus = 0;
    std::string _quitSave;
};

TEST_F(QuitAndContinueTest, AContinuedRunSavesWhatItsQuitSaved)
{
    // Each quit writes and reads the whole run twice; under a sanitizer that is what the test
    // costs, so the runs are shorter there. Either way each run passes its first dungeon.
    constexpr int ACTIONS = UNDER_SANITIZER ? 50 : 80;
    constexpr int QUIT_EVERY = 8;
    struct Case
    {
        const char* name;
        std::int32_t seed;
        HeroClass heroClass;
        Modifier modifier;
    };
    const std::vector<Case> cases{
        {"a warrior's run", 11, HeroClass::warrior, {}},
        {"a necromancer's run", 2031, HeroClass::necromancer, {}},
        {"a hunter crawling dungeons", -7, HeroClass::hunter,
         [] { return std::make_unique<DungeonCrawler>(); }},
    };
    Played all;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartRun(c.seed, c.heroClass, c.modifier);
        const Played played = PlayOn(c.seed ^ 0x5eed, ACTIONS, QUIT_EVERY);
        EXPECT_GT(played.quits, 0);
        all.inBattle += played.inBattle;
        all.betweenDungeons += played.betweenDungeons;
        Timeline::Instance().ClearQueue();
    }
    EXPECT_GT(all.inBattle, 0) << "some quits came in the middle of a battle";
    EXPECT_GT(all.betweenDungeons, 0) << "and some between dungeons";
}

// A seeded run on the levels that bring curses deals its first dungeon the same way every time:
// the four curses are drawn two by two, each shuffled into the deck before the next is drawn.
TEST_F(QuitAndContinueTest, ASeededRunWithCursesDealsItsFirstDungeonTheSameWay)
{
    StartRun(424242, HeroClass::warrior, {}, 7);
    const DungeonState* dungeon = CurrentRun::Dungeon();
    ASSERT_NE(dungeon, nullptr);
    std::string dealt;
    for (const auto& cell : dungeon->Board->Tiles)
    {
        dealt += (cell != nullptr ? cell->Id : std::string("-")) + " ";
    }
    dealt += "|";
    for (const auto& card : dungeon->DungeonDeck.CardsReadOnly())
    {
        dealt += " " + card->Id;
    }
    EXPECT_EQ(dealt, "Gobloid ShortSword Gobloid Slash Gobloid ShortSword MinorHealth Gobloid "
                     "Gobloid | ChainMail CurseOfWeakness ChainMail TreasureChest Slash ShortSword "
                     "CurseOfRadiation Gobloid BucketHelm CurseOfRadiation CurseOfSilence");
}

// A campaign run, whether its campaign has journeys of its own (the mage's, whose chosen journey
// leaves an empty place in the campaign) or not, reads back after a quit with every dungeon of
// its journey dealing its monsters again, and plays on through quits as a standard run does.
TEST_F(QuitAndContinueTest, ACampaignRunContinuesWithEveryDungeonDealtAgain)
{
    constexpr int ACTIONS = UNDER_SANITIZER ? 30 : 50;
    constexpr int QUIT_EVERY = 8;
    for (const HeroClass heroClass : {HeroClass::mage, HeroClass::rogue})
    {
        SCOPED_TRACE(heroClass == HeroClass::mage ? "the mage's campaign" : "the rogue's campaign");
        StartCampaign(41, heroClass);
        ASSERT_NE(CurrentRun::Meta(), nullptr);
        QuitAndContinue();
        if (::testing::Test::HasFatalFailure())
        {
            return;
        }
        const GameState& meta = *CurrentRun::Meta();
        ASSERT_NE(meta.GameMode, nullptr);
        EXPECT_EQ(meta.GameMode->Id, GameModeCampaign::ID);
        ASSERT_NE(meta.CurrentJourney, nullptr);
        for (std::size_t i = 0; i < meta.CurrentJourney->Dungeons.size(); ++i)
        {
            const SubDungeon& dungeon = *meta.CurrentJourney->Dungeons[i];
            EXPECT_TRUE(dungeon.IsCompleted || dungeon.Deck.TotalCount() > 0)
                << "dungeon " << i << " (" << dungeon.Id << ") deals nothing";
        }
        const Played played = PlayOn(41, ACTIONS, QUIT_EVERY);
        EXPECT_GT(played.quits, 0);
        Timeline::Instance().ClearQueue();
    }
}

// A trash golem's cards come a moment after its death. A quit in that moment saves them (the
// save waits for them), and none of them reaches the continued dungeon on top.
TEST_F(QuitAndContinueTest, ATrashGolemsCardsAreSavedWithTheRunNotHandedToTheNextOne)
{
    StartRun(5, HeroClass::warrior);
    std::shared_ptr<Monster> keeper = BoardMonster();
    ASSERT_NE(keeper, nullptr) << "a monster stays, so that the dungeon goes on";
    DungeonState& dungeon = *CurrentRun::Dungeon();
    int cell = 0;
    while (dungeon.Board->Tiles[static_cast<std::size_t>(cell)] == keeper)
    {
        ++cell;
    }
    auto golem = std::dynamic_pointer_cast<Monster>(
        TileFactory::TileById("TrashGolem", &GlobalProvider::Provider()));
    ASSERT_NE(golem, nullptr);
    golem->Hp->SetCurrent(1);
    dungeon.Board->Tiles[static_cast<std::size_t>(cell)] = golem;
    const int tilesBefore = DungeonTiles();
    StrikeAt(*golem);
    for (int frame = 0; dungeon.Board->IndexOfTile(golem.get()) >= 0; ++frame)
    {
        ASSERT_LT(frame, 100) << "the golem never fell";
        Step();
    }
    golem.reset();
    keeper.reset();

    QuitAndContinue();
    EXPECT_EQ(DungeonTiles(), tilesBefore + 1) << "the golem gone, its two cards come";
    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
    }
    ExpectSaveAsAtTheQuit();
}

// Under the dungeon crawler a slain monster leaves a tile drawn from the run's generator, a
// moment after the blow. A quit in that moment keeps the draw with the run it belongs to.
TEST_F(QuitAndContinueTest, ACrawlersDeadMonsterTileStaysWithItsRun)
{
    StartRun(8, HeroClass::rogue, [] { return std::make_unique<DungeonCrawler>(); });
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    std::shared_ptr<Monster> slain = BoardMonster();
    ASSERT_NE(slain, nullptr);
    slain->Hp->SetCurrent(1);
    CurrentRun::Dungeon()->Hero->Attack->SetCurrent(5);
    StrikeAt(*slain);
    for (int frame = 0; slain->CurrentHp() > 0; ++frame)
    {
        ASSERT_LT(frame, 100) << "the blow never landed";
        Step();
    }
    // The exchange is over; the death is still to come.
    for (int frame = 0; frame < 3; ++frame)
    {
        Step();
    }
    slain.reset();

    QuitAndContinue();
    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
    }
    ExpectSaveAsAtTheQuit();
}

} // namespace
} // namespace game::testing
