#include "tasks/ReplaceTileOnBoardTask.h"

#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "engine/Log.h"
#include "model/Board.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/DeselectSelectedTile.h"

#include <vector>

namespace game
{

engine::Routine ReplaceTileOnBoardTask::StartExecute(Provider* provider,
                                                     std::shared_ptr<Tile> newTile,
                                                     std::shared_ptr<Tile> oldTile,
                                                     bool hideOldTile)
{
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    if (newTile == nullptr || oldTile == nullptr)
    {
        co_return;
    }
    SelectionPresenter& views = SelectionPresenter::Get();
    if (newTile->GetView() != nullptr)
    {
        co_await views.PrepareReplacement(*newTile);
    }
    Board* board = provider->GetBoard();
    if (board == nullptr)
    {
        co_return;
    }
    const int cell = board->IndexOfTile(oldTile.get());
    co_await DeselectSelectedTile::StartExecute(board, oldTile.get(), true, nullptr);
    if (provider->GetBoard() != board)
    {
        co_return;
    }
    board->RemoveTile(oldTile.get());
    ProcessorPipeline::Instance().OnTileRemovedFromBoard();
    // The removal may have ended the dungeon and taken its board with it; an old tile that
    // was not on the board leaves no cell to fill.
    if (provider->GetBoard() != board || cell < 0)
    {
        if (cell < 0)
        {
            engine::Log::Error("tried to replace a tile that is not on the board: " + oldTile->Id);
        }
        co_return;
    }
    board->AddTile(newTile, cell);
    if (newTile->GetView() != nullptr)
    {
        views.PlaceReplacement(*newTile, *oldTile);
    }
    const std::vector<std::shared_ptr<Effect>> effects = newTile->EffectsReadOnly();
    for (const auto& effect : effects)
    {
        effect->OnThisTileAddedViaReplace();
    }
    Effect::NotifyOnAddedToDungeon(newTile.get());
    Effect::NotifyTileAddedViaReplace(newTile.get());
    if (hideOldTile && oldTile->GetView() != nullptr)
    {
        BoardPresenter::Get().HideTileView(*oldTile);
    }
    auto settle = std::make_shared<ActionTask>(
        [provider]
        {
            if (Board* current = provider->GetBoard())
            {
                current->SettleGravity();
            }
        });
    settle->SetChannel(oldTile->Guid);
    Timeline::Instance().QueueAction(settle);
}

std::shared_ptr<Task> ReplaceTileOnBoardTask::AsAsyncTask(Provider* provider,
                                                          std::shared_ptr<Tile> newTile,
                                                          std::shared_ptr<Tile> oldTile)
{
    return std::make_shared<WaitForCoroutineTask>(
        CoroutineHandler::Instance(),
        StartExecute(provider, std::move(newTile), std::move(oldTile), false));
}

} // namespace game
