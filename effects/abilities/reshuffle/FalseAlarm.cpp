#include "effects/abilities/reshuffle/FalseAlarm.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/reshuffle/FlyBack.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "tasks/SpawnNextTileTask.h"

#include <memory>

namespace game
{

namespace
{

engine::Routine FalseAlarmRoutine(std::vector<std::shared_ptr<game::Tile>> monsters)
{
    co_await flyback::SendBack(std::move(monsters), nullptr);
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->DungeonDeck.Shuffle(true);
        SpawnNextTileTask::Execute(&dungeon->DungeonDeck, dungeon->Board.get(),
                                   SpawnNextTileTask::EVERY_EMPTY_CELL, nullptr, true);
    }
}

} // namespace

FalseAlarm::FalseAlarm() = default;

FalseAlarm::~FalseAlarm() = default;

void FalseAlarm::Apply()
{
    abilities::Sync(GetTile());
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    flyback::QueueOnMain(FalseAlarmRoutine(
        flyback::Pick(*board, [](const game::Tile& tile) { return tile.AsMonster() != nullptr; })));
}

} // namespace game
