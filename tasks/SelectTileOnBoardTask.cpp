#include "tasks/SelectTileOnBoardTask.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BeltPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "rules/DungeonUtil.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/TaskRoutines.h"

namespace game
{
namespace
{

bool IsTutorialRunning()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->CurrentTutorial != nullptr;
}

bool IsBeltFull()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Belt != nullptr &&
           dungeon->Belt->FindFirstEmptySlot() == -1;
}

// The dungeon and its board the task was made for are still the ones being played.
bool IsStillPlayed(const Board* board)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Board.get() == board;
}

// Drops the previous selection and selects the tile; false when the tap ends there (the
// dungeon is over, or the tap was on the selected tile, which it deselects).
bool Select(Board* board, const std::shared_ptr<Tile>& tile)
{
    // A tap that comes after the dungeon is over must still free "main" for what follows.
    if (tile == nullptr || !IsStillPlayed(board) ||
        (DungeonUtil::IsCurrentDungeonCompleted() && !IsTutorialRunning()))
    {
        return false;
    }
    // A tap queued while its tile was leaving the board (flying into the deck) finds it gone.
    if (board->IndexOfTile(tile.get()) < 0)
    {
        return false;
    }
    const Tile* previous = board->SelectedTile;
    DeselectSelectedTile::Execute(board, nullptr, true, nullptr);
    if (previous == tile.get())
    {
        return false;
    }
    SelectionPresenter& views = SelectionPresenter::Get();
    views.HideInfoBox();
    views.UnhighlightAllTiles();
    board->SelectedTile = tile.get();
    views.ShowSelected(*tile);
    BeltPresenter::Get().MoveAboveDungeon();
    if (tile->AsMonster() != nullptr)
    {
        views.HighlightTile(*tile);
        Sounds::PlaySound(Sounds::TILE_TAP_ENEMY);
    }
    return true;
}

// What follows once a monster has risen (at once for any other tile).
void Offer(const std::shared_ptr<Tile>& tile)
{
    SelectionPresenter& views = SelectionPresenter::Get();
    if (tile->AsMonster() != nullptr)
    {
        // The monster is up over the centre cell: its fight button drops in beneath it.
        views.ShowActionButtons(*tile);
    }
    Effect::NotifyTileSelectedOnBoard(tile.get());
    if (tile->AsMonster() == nullptr)
    {
        const bool showReplaceWarning = IsBeltFull() && !tile->SkipInventory && tile->IsAcquireable;
        views.OpenTakeBar(
            *tile, showReplaceWarning,
            []
            {
                Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
                    [] { DeselectSelectedTile::Execute(nullptr, nullptr, true, nullptr); }));
            });
        TopBarPresenter::Get().ShowCoinView(true);
    }
    views.BeginSelected(*tile);
    if (Monster* monster = tile->AsMonster())
    {
        MonsterViewActions::OnSelected(*monster);
    }
}

} // namespace

SelectTileOnBoardTask::SelectTileOnBoardTask(std::shared_ptr<Tile> tile, Board* board)
    : SelectedTile(std::move(tile)), _board(board)
{
}

void SelectTileOnBoardTask::Play()
{
    if (!Select(_board, SelectedTile))
    {
        NotifyCompletion();
        return;
    }
    // Only a monster's view rises, and the channel waits for it to be up.
    if (SelectedTile->AsMonster() != nullptr && SelectedTile->GetView() != nullptr)
    {
        TaskRoutines::StartOnViewDirectory(
            StartPlay(std::static_pointer_cast<SelectTileOnBoardTask>(shared_from_this())));
        return;
    }
    Offer(SelectedTile);
    NotifyCompletion();
}

engine::Routine SelectTileOnBoardTask::StartPlay(std::shared_ptr<SelectTileOnBoardTask> task)
{
    const std::shared_ptr<Tile> tile = task->SelectedTile;
    co_await SelectionPresenter::Get().RaiseMonster(*tile);
    if (IsStillPlayed(task->_board))
    {
        Offer(tile);
    }
    task->NotifyCompletion();
}

} // namespace game
