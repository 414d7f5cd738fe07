#include "effects/abilities/reshuffle/Teleport.h"

#include "core/Task.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/reshuffle/FlyBack.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/SpawnNextTileTask.h"

#include <memory>

namespace game
{

namespace
{

engine::Routine TeleportRoutine()
{
    const DungeonState* start = CurrentRun::Dungeon();
    if (start != nullptr && start->Battle != nullptr)
    {
        engine::Routine flight = FleeBattleTask::StartExecute(false, nullptr);
        co_await flight;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        co_return;
    }
    std::vector<std::shared_ptr<game::Tile>> everything =
        flyback::Pick(*dungeon->Board, [](const game::Tile&) { return true; });
    engine::Routine sendBack = flyback::SendBack(std::move(everything), nullptr);
    co_await sendBack;
    if (DungeonState* after = CurrentRun::Dungeon())
    {
        auto refill = std::make_shared<Task>();
        refill->SetChannel(Teleport::CHANNEL);
        SpawnNextTileTask::Execute(&after->DungeonDeck, after->Board.get(),
                                   SpawnNextTileTask::EVERY_EMPTY_CELL, refill.get(), true);
    }
}

} // namespace

Teleport::Teleport() = default;

Teleport::~Teleport() = default;

void Teleport::Apply()
{
    if (abilities::BoardOf(GetTile()) != nullptr)
    {
        flyback::QueueOnMain(TeleportRoutine());
    }
}

} // namespace game
