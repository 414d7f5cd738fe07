#include "effects/items/board/ReplaceTileWith.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "rules/TileUtil.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/SpawnTileOnBoardTask.h"

#include <utility>

namespace game
{

ReplaceTileWith::ReplaceTileWith() = default;

ReplaceTileWith::ReplaceTileWith(
    std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> tileProvider)
    : _tileProvider(std::move(tileProvider))
{
}

ReplaceTileWith::ReplaceTileWith(std::shared_ptr<IProvidesValue<std::string>> tileProvider)
    : _tileIdProvider(std::move(tileProvider))
{
}

ReplaceTileWith::~ReplaceTileWith() = default;

void ReplaceTileWith::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_tileProvider", _tileProvider);
    mapper.Field("_tileIdProvider", _tileIdProvider);
}

std::shared_ptr<game::Tile> ReplaceTileWith::NewTile(Provider* context) const
{
    if (_tileProvider != nullptr)
    {
        return TileUtil::AddViewToTile(_tileProvider->Value());
    }
    if (_tileIdProvider != nullptr)
    {
        return TileUtil::CreateTileWithView(_tileIdProvider->Value(), context);
    }
    return nullptr;
}

bool ReplaceTileWith::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    Provider* context =
        target->Provider != nullptr ? target->Provider : &GlobalProvider::Provider();
    DungeonState* dungeon = context->Dungeon();
    Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    const int cell = boardactions::CellOf(target, board);
    if (cell < 0)
    {
        return false;
    }
    const std::shared_ptr<Tile> oldTile = KeepAlive(target);
    BoardPresenter& presenter = BoardPresenter::Get();
    DeselectSelectedTile::Execute(board, oldTile.get(), false, nullptr);
    board->RemoveTile(oldTile.get());
    const std::shared_ptr<Tile> newTile = NewTile(context);
    if (newTile != nullptr && newTile->GetView() != nullptr)
    {
        // The new view takes the old one's place before the old one is put away.
        SelectionPresenter::Get().PlaceReplacement(*newTile, *oldTile);
    }
    presenter.ReleaseTileView(*oldTile);
    presenter.HideTileView(*oldTile);
    if (newTile == nullptr)
    {
        Timeline::Instance().QueueAction(
            [board, cell]
            {
                DungeonState* current = CurrentRun::Dungeon();
                if (current != nullptr && current->Board.get() == board)
                {
                    // The tiles above the emptied cell come down first, or the column would
                    // stay closed to the deck with a hole in it.
                    board->SettleGravity();
                    BoardPresenter::Get().SettleGravity();
                    SpawnNextTileTask::Execute(&current->DungeonDeck, board, cell, nullptr, true);
                }
            });
        return false;
    }
    SpawnTileOnBoardTask::AddTileBehaviors(*newTile);
    board->AddTile(newTile, cell);
    board->SettleGravity();
    TileUtil::AfterAddedToBoard(newTile);
    Effect::NotifyReplacedTileInRow(&GlobalProvider::Provider(), oldTile.get(), newTile.get());
    presenter.SettleGravity();
    presenter.Sync();
    return true;
}

} // namespace game
