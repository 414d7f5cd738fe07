#include "core/ActionTask.h"
#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "model/CurrentRun.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Reward.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/BoardPresenter.h"
#include "presenters/FlightPresenter.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "presenters/headless/HeadlessBoardPresenter.h"
#include "presenters/headless/HeadlessFlightPresenter.h"
#include "rules/DungeonUtil.h"
#include "tasks/AnimateCardsFlyingFromAtoBTask.h"
#include "tasks/GrantVictoryGemsTask.h"
#include "tasks/PopulateBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/support/RunFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

std::shared_ptr<Monster> Rat(int hp = 3)
{
    auto rat = MakeTile<Monster>("Rat");
    rat->Hp = std::make_unique<Stat>(hp);
    return rat;
}

// Records which tiles got tap behaviours; everything else is headless.
class RecordingBoard final : public HeadlessBoardPresenter
{
public:
    explicit RecordingBoard(std::vector<std::string>* taps) : _taps(taps) {}
    void AddTileBehaviors(Tile& tile, bool isTappable) override
    {
        _taps->push_back(tile.Id + (isTappable ? ":tappable" : ":not tappable"));
    }

private:
    std::vector<std::string>* _taps;
};

class BoardPopulationTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        BoardPresenter::Slot::Install(nullptr);
        FlightPresenter::Slot::Install(nullptr);
    }
    void TearDown() override
    {
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0)
            << "a task is still waiting on a channel";
        BoardPresenter::Slot::Install(nullptr);
        FlightPresenter::Slot::Install(nullptr);
        BetweenDungeonScreens::Slot::Install(nullptr);
        RunFixture::TearDown();
    }

    std::vector<std::shared_ptr<Tile>> FillDeck(int count)
    {
        std::vector<std::shared_ptr<Tile>> cards;
        for (int i = 0; i < count; ++i)
        {
            cards.push_back(MakeTile<Item>("card" + std::to_string(i)));
            Dungeon().DungeonDeck.AddCard(cards.back());
        }
        return cards;
    }
    // Keeps a living monster in the deck so that the dungeon stays open.
    void KeepDungeonOpen() { Dungeon().DungeonDeck.AddCard(Rat()); }
    int Cell(const std::shared_ptr<Tile>& tile) { return TheBoard().IndexOfTile(tile.get()); }
};

TEST_F(BoardPopulationTest, AFreshBoardIsDealtBottomRowFirstLeftToRight)
{
    TheBoard().Tiles.clear();
    const auto cards = FillDeck(9);
    KeepDungeonOpen();

    Timeline::Instance().QueueAction(std::make_shared<PopulateBoardTask>());

    const std::vector<int> landing = {6, 7, 8, 3, 4, 5, 0, 1, 2};
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        SCOPED_TRACE(cards[i]->Id);
        EXPECT_EQ(Cell(cards[i]), landing[i]);
    }
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 1);
}

TEST_F(BoardPopulationTest, AShortDeckFillsTheLowestCellsAndLeavesTheRestEmpty)
{
    TheBoard().Tiles.clear();
    FillDeck(5);
    Dungeon().QueuedTilesToAdd.push_back(Rat());

    Timeline::Instance().QueueAction(std::make_shared<PopulateBoardTask>());

    EXPECT_EQ(TheBoard().GetEmptyIndices(), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 0);
    Dungeon().QueuedTilesToAdd.clear();
}

TEST_F(BoardPopulationTest, ADealIntoOneCellLandsOnTopOfItsColumnOrWaitsWhenTheColumnIsFull)
{
    struct Case
    {
        const char* name;
        std::vector<int> occupied;
        int landing;
    };
    const std::vector<Case> cases = {
        {"column with its bottom taken", {7}, 4},
        {"empty column", {}, 7},
        {"full column", {1, 4, 7}, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(9, nullptr);
        Dungeon().DungeonDeck.Empty();
        for (int cell : c.occupied)
        {
            Place(MakeTile<Item>("filler"), cell);
        }
        const auto card = FillDeck(1).front();
        KeepDungeonOpen();

        SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), 7, nullptr, true);

        EXPECT_EQ(Cell(card), c.landing);
        EXPECT_EQ(Dungeon().DungeonDeck.CardsReadOnly().front() == card, c.landing == -1);
    }
}

// Notes both ways an effect hears a spawn: the hook and the action field.
class SpawnSpy final : public Effect
{
public:
    SpawnSpy(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal)
    {
        OnTileSpawnedAction = [this](Tile*) { _journal->push_back(_name + ".action"); };
    }
    void OnTileSpawned(Tile*) override { _journal->push_back(_name + ".hook"); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

TEST_F(BoardPopulationTest, TheSpawnIsHeardByEachHolderInItsOwnWay)
{
    Place(Rat(), 0)->AddEffect(std::make_shared<SpawnSpy>("monster", &journal));
    Place(MakeTile<Item>("Shield"), 1)->AddEffect(std::make_shared<SpawnSpy>("item", &journal));
    Carry(MakeTile<Item>("Ring"), 0)->AddEffect(std::make_shared<SpawnSpy>("belt", &journal));
    KeepDungeonOpen();

    SpawnTileOnBoardTask::Execute(MakeTile<Item>("Newcomer"), &TheBoard(), 2, 0.0f, true, nullptr,
                                  false);

    // The belt first and only by its hook; on the board a monster only by the action, any other
    // tile by the action and then the hook.
    EXPECT_EQ(journal, (std::vector<std::string>{"belt.hook", "monster.action", "item.action",
                                                 "item.hook"}));
}

TEST_F(BoardPopulationTest, ATileTakenAsSoonAsItSpawnsNeverBecomesTappable)
{
    std::vector<std::string> taps;
    BoardPresenter::Slot::Install(std::make_unique<RecordingBoard>(&taps));
    KeepDungeonOpen();
    auto instant = MakeTile<Item>("Instant");
    instant->IsAcquireOnSpawn = true;

    SpawnTileOnBoardTask::Execute(MakeTile<Item>("Plain"), &TheBoard(), 0, 0.0f, true, nullptr,
                                  false);
    SpawnTileOnBoardTask::Execute(instant, &TheBoard(), 1, 0.0f, true, nullptr, false);

    EXPECT_EQ(taps, (std::vector<std::string>{"Plain:tappable", "Instant:not tappable"}));
}

TEST_F(BoardPopulationTest, ASpawnAfterTheDungeonIsClearedPlacesNothingAndReleasesItsChannel)
{
    bool followUpRan = false;
    auto spawn =
        std::make_shared<SpawnTileOnBoardTask>(MakeTile<Item>("Late"), &TheBoard(), 0, true, true);
    spawn->SetChannel("late");
    auto followUp = std::make_shared<ActionTask>([&] { followUpRan = true; });
    followUp->SetChannel("late");

    Timeline::Instance().QueueAction(spawn);
    Timeline::Instance().QueueAction(followUp);

    EXPECT_TRUE(TheBoard().GetEmptyIndices().size() == 9);
    EXPECT_TRUE(followUpRan);
}

TEST_F(BoardPopulationTest, TheDungeonStaysOpenWhileALivingMonsterIsAnywhereInIt)
{
    struct Case
    {
        const char* name;
        std::function<void(RunFixture&, std::shared_ptr<Monster>)> put;
        bool completed;
    };
    const std::vector<Case> cases = {
        {"nothing left", [](RunFixture&, std::shared_ptr<Monster>) {}, true},
        {"in the deck",
         [](RunFixture&, std::shared_ptr<Monster> m)
         { CurrentRun::Dungeon()->DungeonDeck.AddCard(m); },
         false},
        {"on the board",
         [](RunFixture&, std::shared_ptr<Monster> m)
         { CurrentRun::Dungeon()->Board->Tiles[4] = m; },
         false},
        {"on its way into the deck",
         [](RunFixture&, std::shared_ptr<Monster> m)
         { CurrentRun::Dungeon()->QueuedTilesToAdd.push_back(m); },
         false},
        {"dead on the board",
         [](RunFixture&, std::shared_ptr<Monster> m)
         {
             m->Hp->SetCurrent(0);
             CurrentRun::Dungeon()->Board->Tiles[4] = m;
         },
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(9, nullptr);
        Dungeon().DungeonDeck.Empty();
        Dungeon().QueuedTilesToAdd.clear();
        c.put(*this, Rat());
        EXPECT_EQ(DungeonUtil::IsCurrentDungeonCompleted(), c.completed);
    }
    Dungeon().QueuedTilesToAdd.clear();
}

TEST_F(BoardPopulationTest, LeftoverGemsCountEveryTileButFlyOnlyFromUsableOnes)
{
    class RecordingFlights final : public HeadlessFlightPresenter
    {
    public:
        void FlyGem(GemSource source, const Tile*, int gemNumber,
                    const std::function<void()>& arrived,
                    const std::function<void()>& next) override
        {
            numbers.push_back(gemNumber);
            sources.push_back(source);
            arrived();
            next();
        }
        std::vector<int> numbers;
        std::vector<GemSource> sources;
    };
    auto flights = std::make_unique<RecordingFlights>();
    RecordingFlights& recorded = *flights;
    FlightPresenter::Slot::Install(std::move(flights));
    FillDeck(20);
    Place(MakeTile<Item>("Sword"), 0);
    Place(Rat(0), 1);
    Carry(MakeTile<Item>("Ring"), 2);
    const int gemsBefore = Meta().Gems();

    Timeline::Instance().QueueAction(
        std::make_shared<GrantVictoryGemsTask>(&TheBoard(), &TheBelt()));

    EXPECT_EQ(Meta().DungeonCompleteUnusedItemCount, 23);
    ASSERT_EQ(recorded.numbers.size(), 22u);
    for (std::size_t i = 0; i < recorded.numbers.size(); ++i)
    {
        EXPECT_EQ(recorded.numbers[i],
                  std::min<int>(static_cast<int>(i), GrantVictoryGemsTask::MAX_GEM_NUMBER));
    }
    EXPECT_EQ(recorded.sources[20], FlightPresenter::GemSource::BoardTile);
    EXPECT_EQ(recorded.sources[21], FlightPresenter::GemSource::BeltTile);
    EXPECT_EQ(Meta().Gems() - gemsBefore, 22 * 5);
}

TEST_F(BoardPopulationTest, CardFlightsRunEachActionInOrderAndNeverPastTheTilesGiven)
{
    struct Case
    {
        const char* name;
        int quantity;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"none", 0, {}},
        {"two of three", 2, {"a", "b"}},
        {"more than given", 5, {"a", "b", "c"}},
    };
    // The flight is a routine of the shared host, which lives on the engine.
    engine::Engine host;
    EngineHost::Install(&host);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arrived;
        auto task = std::make_shared<AnimateCardsFlyingFromAtoBTask>(
            std::vector<std::shared_ptr<Tile>>{MakeTile("a"), MakeTile("b"), MakeTile("c")},
            nullptr, nullptr, c.quantity,
            [&](const std::shared_ptr<Tile>& tile) { arrived.push_back(tile->Id); });
        Timeline::Instance().QueueAction(task);
        EXPECT_EQ(arrived, c.expected);
    }
    EngineHost::Install(nullptr);
}

TEST_F(BoardPopulationTest, APerkChoiceCompletesItsRewardOnceEvenWhenReportedTwice)
{
    class TwiceReported final : public HeadlessBetweenDungeonScreens
    {
    public:
        void ShowPerkSelection(const std::function<void()>& finished,
                               const std::function<void()>& /*closed*/) override
        {
            report = finished;
        }
        std::function<void()> report;
    };
    auto screens = std::make_unique<TwiceReported>();
    TwiceReported& screen = *screens;
    BetweenDungeonScreens::Slot::Install(std::move(screens));
    Academy academy;
    int waits = 0;

    academy.Resolve();
    academy.WaitForCompletion([&] { ++waits; });
    EXPECT_FALSE(academy.IsCompleted);
    screen.report();
    screen.report();

    EXPECT_TRUE(academy.IsCompleted);
    EXPECT_EQ(waits, 1);
}

} // namespace
} // namespace game::testing
