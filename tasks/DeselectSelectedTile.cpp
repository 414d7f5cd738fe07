#include "tasks/DeselectSelectedTile.h"

#include "engine/Log.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BeltPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/TaskRoutines.h"

namespace game
{
namespace
{

Board* DungeonBoard()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

// Everything up to the fly-back: the board's selection is cleared and the views are told. The
// deselected tile, or none when there was nothing to deselect.
std::shared_ptr<Tile> Deselect(Board* board, const Tile* tileToDeselect)
{
    engine::Log::Info(DeselectSelectedTile::LOG_DESELECTING);
    if (board == nullptr)
    {
        board = DungeonBoard();
    }
    if (board == nullptr || board->SelectedTile == nullptr ||
        !DeselectSelectedTile::ShouldDeselect(board, tileToDeselect))
    {
        return nullptr;
    }
    // The tile may leave the board and every other holder while its view flies back.
    std::shared_ptr<Tile> tile = board->SelectedTile->shared_from_this();
    SelectionPresenter& views = SelectionPresenter::Get();
    Effect::NotifyTileUnselectedOnBoard(tile.get());
    views.ShowDeselected(*tile);
    if (Monster* monster = tile->AsMonster())
    {
        MonsterViewActions::OnDeselected(*monster);
    }
    board->SelectedTile = nullptr;
    views.UnhighlightAllTiles();
    BeltPresenter::Get().MoveAboveDungeon();
    views.HideInfoBox();
    return tile;
}

// The cell the tile flies back to, or -1 (logged) when it has left the board meanwhile.
int HomeCell(const Tile& tile)
{
    Board* board = DungeonBoard();
    const int cell = board != nullptr ? board->IndexOfTile(&tile) : -1;
    if (cell < 0)
    {
        engine::Log::Error("Error about to occur - tile was " + tile.Id);
    }
    return cell;
}

engine::Routine FlyBackAndTidy(std::shared_ptr<Tile> tile, int cell, std::shared_ptr<Task> task)
{
    co_await SelectionPresenter::Get().FlyBack(*tile, cell);
    SelectionPresenter::Get().Tidy(*tile);
    TaskRoutines::Complete(task);
}

} // namespace

DeselectSelectedTile::DeselectSelectedTile(std::shared_ptr<Tile> tileToDeselect,
                                           bool shouldPutTileBack)
    : _board(DungeonBoard()), _tileToDeselect(std::move(tileToDeselect)),
      _shouldPutTileBack(shouldPutTileBack)
{
}

void DeselectSelectedTile::Play()
{
    // A board of an earlier dungeon is gone; the current one is meant.
    Board* board = _board == DungeonBoard() ? _board : nullptr;
    Execute(board, _tileToDeselect.get(), _shouldPutTileBack, shared_from_this());
}

void DeselectSelectedTile::Execute(Board* board, Tile* tileToDeselect, bool shouldPutTileBack,
                                   std::shared_ptr<Task> task)
{
    const std::shared_ptr<Tile> tile = Deselect(board, tileToDeselect);
    if (tile == nullptr)
    {
        TaskRoutines::Complete(task);
        return;
    }
    if (shouldPutTileBack)
    {
        const int cell = HomeCell(*tile);
        if (cell < 0)
        {
            TaskRoutines::Complete(task);
            return;
        }
        // Only a view can fly; a tile without one is back in its cell already.
        if (tile->GetView() != nullptr)
        {
            TaskRoutines::StartOnViewDirectory(FlyBackAndTidy(tile, cell, std::move(task)));
            return;
        }
    }
    SelectionPresenter::Get().Tidy(*tile);
    TaskRoutines::Complete(task);
}

bool DeselectSelectedTile::ShouldDeselect(const Board* board, const Tile* tileToDeselect)
{
    return tileToDeselect == nullptr || (board != nullptr && board->SelectedTile == tileToDeselect);
}

engine::Routine DeselectSelectedTile::StartExecute(Board* board, Tile* tileToDeselect,
                                                   bool shouldPutTileBack,
                                                   std::shared_ptr<Task> task)
{
    const std::shared_ptr<Tile> tile = Deselect(board, tileToDeselect);
    if (tile == nullptr)
    {
        TaskRoutines::Complete(task);
        co_return;
    }
    if (shouldPutTileBack)
    {
        const int cell = HomeCell(*tile);
        if (cell < 0)
        {
            TaskRoutines::Complete(task);
            co_return;
        }
        if (tile->GetView() != nullptr)
        {
            co_await SelectionPresenter::Get().FlyBack(*tile, cell);
        }
    }
    SelectionPresenter::Get().Tidy(*tile);
    TaskRoutines::Complete(task);
}

} // namespace game
