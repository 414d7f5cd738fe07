#include "tasks/AddTileToBeltFromBoardTask.h"

#include "core/DelayedAction.h"
#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "profile/Analytics.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/PayCoinsTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "tasks/ReplaceTileOnBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/TaskRoutines.h"

#include <vector>

namespace game
{
namespace
{

// The last of the tile's effects that names a tile to take its cell.
std::shared_ptr<Tile> ReplacementWhenAcquired(const Tile& tile)
{
    std::shared_ptr<Tile> replacement;
    const std::vector<std::shared_ptr<Effect>> effects = tile.EffectsReadOnly();
    for (const auto& effect : effects)
    {
        if (auto named = effect->ReplacementTileWhenAcquired())
        {
            replacement = std::move(named);
        }
    }
    return replacement;
}

} // namespace

AddTileToBeltFromBoardTask::AddTileToBeltFromBoardTask(std::shared_ptr<Tile> tileToAdd,
                                                       bool ignoreCost)
    : _tileToAdd(std::move(tileToAdd)), _ignoreCost(ignoreCost)
{
}

void AddTileToBeltFromBoardTask::Play()
{
    Execute(_tileToAdd, _ignoreCost, shared_from_this());
}

void AddTileToBeltFromBoardTask::Execute(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                                         std::shared_ptr<Task> task)
{
    TaskRoutines::StartOnSharedHost(
        StartExecute(std::move(tileToAdd), ignoreCost, std::move(task)));
}

engine::Routine AddTileToBeltFromBoardTask::StartExecute(std::shared_ptr<Tile> tile,
                                                         bool ignoreCost,
                                                         std::shared_ptr<Task> task)
{
    if (tile == nullptr)
    {
        TaskRoutines::Complete(task);
        co_return;
    }
    engine::Log::Info("adding " + tile->Name + " to belt");
    DungeonState* dungeon = CurrentRun::Dungeon();
    Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    // Once the dungeon is over the belt takes nothing: a take then must not charge for the tile,
    // take it off the board or count it, so it is refused before any of that.
    if (board == nullptr || TaskRoutines::IsDungeonOverForTakes())
    {
        if (board != nullptr)
        {
            DeselectSelectedTile::Execute(board, tile.get(), true, nullptr);
        }
        TaskRoutines::Complete(task);
        co_return;
    }
    if (!ignoreCost && !tile->CanAcquire())
    {
        TopBarPresenter::Get().ShakeCoinIcon();
        ToastPresenter::Get().ShowError(tile->CantAcquireReason(), REFUSAL_TOAST_SECONDS);
        TaskRoutines::Complete(task);
        co_return;
    }
    if (!tile->SkipInventory && AddTileToBeltTask::FusionPartnerOf(*tile) == nullptr)
    {
        Belt* belt = GlobalProvider::Provider().GetBelt();
        if (belt != nullptr && belt->FindFirstEmptySlot() == -1)
        {
            co_await ReplaceItemWithOneFromBoardTask::StartExecute(tile, belt);
            if (CurrentRun::Dungeon() != dungeon)
            {
                TaskRoutines::Complete(task);
                co_return;
            }
            if (belt->FindFirstEmptySlot() == -1)
            {
                DeselectSelectedTile::Execute(board, tile.get(), true, nullptr);
                TaskRoutines::Complete(task);
                co_return;
            }
        }
    }
    const int cell = board->IndexOfTile(tile.get());
    co_await DeselectSelectedTile::StartExecute(board, tile.get(), false, nullptr);
    // Read before the tile enters the belt, where the belt's own rules would change it.
    const auto cost = TaskRoutines::AdjustedGoldCost(*tile);
    if (tile->SkipInventory)
    {
        if (tile->isTrap)
        {
            BoardPresenter::Get().HideTileView(*tile);
        }
        else
        {
            TileUtil::AcquireInstantTile(tile);
        }
    }
    else
    {
        co_await AddTileToBeltTask::StartExecute(tile, true, true);
    }
    if (CurrentRun::Dungeon() != dungeon)
    {
        TaskRoutines::Complete(task);
        co_return;
    }
    if (!ignoreCost)
    {
        Timeline::Instance().QueueAction(std::make_shared<PayCoinsTask>(dungeon, cost.value_or(0)));
    }
    if (const auto replacement = ReplacementWhenAcquired(*tile))
    {
        const auto newTile = TileUtil::CreateTileWithView(replacement->Id, tile->Provider);
        if (newTile != nullptr)
        {
            const std::vector<std::shared_ptr<Effect>> effects = tile->EffectsReadOnly();
            for (const auto& effect : effects)
            {
                effect->ModifyReplacementTile(newTile.get());
            }
            co_await ReplaceTileOnBoardTask::StartExecute(&GlobalProvider::Provider(), newTile,
                                                          tile, false);
            DelayedAction([newTile] { SelectionPresenter::Get().AddBoardTap(*newTile); },
                          static_cast<float>(REPLACEMENT_TAP_DELAY))
                .Start(true);
        }
    }
    else
    {
        co_await RemoveTileFromBoardTask::StartExecute(tile, board, nullptr);
    }
    SelectionPresenter::Get().RemoveBoardTap(*tile);
    // The removal tells the processors, which may end the dungeon and take its board away.
    dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board.get() != board)
    {
        TaskRoutines::Complete(task);
        co_return;
    }
    board->SettleGravity();
    BoardPresenter::Get().SettleGravity();
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->TilesAcquired += 1;
    }
    Analytics::LogTileAcquired(tile->Id);
    // A tile that was not on the board freed no column (and -1 would deal into every cell).
    if (cell >= 0)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, board, cell, true));
    }
    TaskRoutines::Complete(task);
}

} // namespace game
