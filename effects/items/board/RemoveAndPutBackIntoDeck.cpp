#include "effects/items/board/RemoveAndPutBackIntoDeck.h"

#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "rules/TileUtil.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnNextTileTask.h"

#include <memory>
#include <optional>
#include <string>

namespace game
{
namespace
{

// The board settles over the freed cell, so that the refill has an open column to fall into,
// then the card of the tile flies into the deck and its view is put away.
engine::Routine FlyIntoDeck(std::shared_ptr<Tile> tile, Board* board)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board.get() == board)
    {
        board->SettleGravity();
        BoardPresenter::Get().SettleGravity();
    }
    auto arrived = std::make_shared<bool>(false);
    BoardPresenter::Get().FlyTileIntoDeck(*tile, 1.0f, [arrived] { *arrived = true; });
    while (!*arrived)
    {
        co_await engine::NextFrame{};
    }
    BoardPresenter::Get().ReleaseTileView(*tile);
}

} // namespace

RemoveAndPutBackIntoDeck::RemoveAndPutBackIntoDeck() = default;

RemoveAndPutBackIntoDeck::~RemoveAndPutBackIntoDeck() = default;

bool RemoveAndPutBackIntoDeck::Apply(game::Tile* target)
{
    DungeonState* dungeon = boardactions::DungeonOf(GetTile());
    Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    const int cell = boardactions::CellOf(target, board);
    if (cell < 0)
    {
        return false;
    }
    const std::shared_ptr<Tile> tile = KeepAlive(target);
    BoardPresenter::Get().DisableTileTaps(*tile);
    dungeon->DungeonDeck.AddCard(tile);
    dungeon->DungeonDeck.Shuffle(true);
    RemoveTileFromBoardTask::Execute(cell, board, false, false, nullptr, std::nullopt);
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<WaitForCoroutineTask>(CoroutineHandler::Instance(),
                                                                FlyIntoDeck(tile, board)));
    timeline.QueueAction(
        std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, board, cell, true));
    return true;
}

} // namespace game
