#include "effects/abilities/creation/Conjuring.h"

#include "core/Task.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "rules/TileUtil.h"
#include "tasks/SpawnNextTileTask.h"

namespace game::conjuring
{

engine::Vec3 ViewPosition(const Tile& tile)
{
    return BoardPresenter::Get().TileViewPosition(tile).value_or(engine::Vec3{});
}

void QueueSpawnIntoDeck(const std::shared_ptr<Tile>& templateTile, engine::Vec3 position,
                        const std::string& channel)
{
    auto spawn = std::make_shared<Task>();
    spawn->SetAction(
        [templateTile, position](Task& task)
        {
            std::shared_ptr<Task> running = task.shared_from_this();
            TileUtil::StartSpawnCardAndAddItToDeck(templateTile, position, 1.0f,
                                                   [running] { running->NotifyCompletion(); });
        });
    spawn->SetChannel(channel);
    Timeline::Instance().QueueAction(std::move(spawn));
}

void QueueRefill(const std::string& channel)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    auto refill = std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, dungeon->Board.get(),
                                                      SpawnNextTileTask::EVERY_EMPTY_CELL, true);
    refill->SetChannel(channel);
    Timeline::Instance().QueueAction(std::move(refill));
}

} // namespace game::conjuring
