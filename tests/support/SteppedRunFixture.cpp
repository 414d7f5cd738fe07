#include "tests/support/SteppedRunFixture.h"

#include "content/TileFactory.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/BattleScene.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/SelectTileOnBoardTask.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

std::string IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::string ids;
    for (const auto& tile : tiles)
    {
        ids += (ids.empty() ? "" : " ") + (tile != nullptr ? tile->Id : std::string("-"));
    }
    return ids;
}

} // namespace

void SteppedRunFixture::SetUp()
{
    RunFixture::SetUp();
    _dataFolder.emplace();
    _engine = std::make_unique<engine::Engine>();
    EngineHost::Install(_engine.get());
}

void SteppedRunFixture::TearDown()
{
    Timeline::Instance().ClearQueue();
    UiStackManager::Initialize();
    BattleScene::Close();
    EngineHost::Install(nullptr);
    _engine.reset();
    RunFixture::TearDown();
    _dataFolder.reset();
}

void SteppedRunFixture::Step(double seconds)
{
    _engine->Step(seconds);
}

void SteppedRunFixture::Settle(double maxSeconds)
{
    // Longer than the longest delay a battle leaves behind without a task (a death's second).
    constexpr double QUIET = 1.5;
    double quiet = 0.0;
    for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
    {
        quiet = Timeline::Instance().QueuedEventCount() == 0 ? quiet + FRAME : 0.0;
        if (quiet >= QUIET)
        {
            return;
        }
        Step(FRAME);
    }
    ADD_FAILURE() << "the timeline never went quiet: " << Timeline::Instance().QueuedEventCount()
                  << " tasks still wait";
}

void SteppedRunFixture::EnterBattle(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(
        std::static_pointer_cast<Tile>(monster.shared_from_this()), &TheBoard()));
    Settle();
}

void SteppedRunFixture::Fight(Monster& monster)
{
    MonsterViewActions::RightActionSelected(monster);
    Settle();
}

std::shared_ptr<Tile> SteppedRunFixture::Make(const std::string& id)
{
    return TileFactory::TileById(id, &RunProvider());
}

std::shared_ptr<Tile> SteppedRunFixture::PlaceNew(const std::string& id, int cell)
{
    return Place(Make(id), cell);
}

void SteppedRunFixture::DeckOf(const std::vector<std::string>& ids)
{
    Dungeon().DungeonDeck.Empty();
    for (const auto& id : ids)
    {
        Dungeon().DungeonDeck.AddCard(Make(id));
    }
}

std::string SteppedRunFixture::BoardIds() const
{
    return IdsOf(CurrentRun::Dungeon()->Board->Tiles);
}

std::string SteppedRunFixture::DeckIds() const
{
    return IdsOf(CurrentRun::Dungeon()->DungeonDeck.Cards());
}

} // namespace game::testing
