#include "tasks/PopulateBoardTask.h"

#include "core/Timeline.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/BoardPresenter.h"
#include "tasks/SpawnNextTileTask.h"

#include <memory>

namespace game
{

void PopulateBoardTask::Play()
{
    BoardPresenter::Get().Recycle();
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board != nullptr)
    {
        auto& cells = dungeon->Board->Tiles;
        cells.insert(cells.end(), Board::BOARD_TILE_COUNT, nullptr);
        auto deal = std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, dungeon->Board.get(),
                                                        SpawnNextTileTask::EVERY_EMPTY_CELL, false);
        deal->SetChannel(CHANNEL);
        Timeline::Instance().QueueAction(deal);
    }
    NotifyCompletion();
}

} // namespace game
