#include "tasks/SpiderPickUpTileTask.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/SpiderPresenter.h"
#include "tasks/TaskRoutines.h"

namespace game
{
namespace
{

void SettleBoard()
{
    if (DungeonState* dungeon = CurrentRun::Dungeon(); dungeon != nullptr && dungeon->Board)
    {
        dungeon->Board->SettleGravity();
        BoardPresenter::Get().SettleGravity();
    }
}

} // namespace

SpiderPickUpTileTask::SpiderPickUpTileTask(std::shared_ptr<Tile> tile, bool respectGravity)
    : _tile(std::move(tile)), _respectGravity(respectGravity)
{
}

void SpiderPickUpTileTask::Play()
{
    Execute(_tile, shared_from_this(), _respectGravity);
}

void SpiderPickUpTileTask::Execute(std::shared_ptr<Tile> tile, std::shared_ptr<Task> owner,
                                   bool respectGravity)
{
    if (tile != nullptr && tile->GetView() == nullptr)
    {
        // Nothing to carry off: the board settles and the spider is gone at once.
        if (respectGravity)
        {
            SettleBoard();
        }
        TaskRoutines::Complete(owner);
        return;
    }
    TaskRoutines::StartOnViewDirectory(Run(std::move(tile), std::move(owner), respectGravity));
}

engine::Routine SpiderPickUpTileTask::Run(std::shared_ptr<Tile> tile, std::shared_ptr<Task> owner,
                                          bool respectGravity)
{
    if (tile == nullptr)
    {
        TaskRoutines::Complete(owner);
        co_return;
    }
    SpiderPresenter& spider = SpiderPresenter::Get();
    co_await spider.Lower(*tile);
    if (respectGravity)
    {
        SettleBoard();
    }
    co_await spider.Raise(*tile);
    spider.Release(*tile);
    TaskRoutines::Complete(owner);
}

} // namespace game
