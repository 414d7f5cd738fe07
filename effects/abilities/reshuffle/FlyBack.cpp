#include "effects/abilities/reshuffle/FlyBack.h"

#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "rules/TileUtil.h"
#include "tasks/DeselectSelectedTile.h"

#include <utility>

namespace game::flyback
{

std::vector<std::shared_ptr<Tile>> Pick(const Board& board,
                                        const std::function<bool(const Tile&)>& keep)
{
    std::vector<std::shared_ptr<Tile>> picked;
    for (const auto& tile : board.Tiles)
    {
        if (tile != nullptr && keep(*tile))
        {
            picked.push_back(tile);
        }
    }
    return picked;
}

engine::Routine SendBack(std::vector<std::shared_ptr<Tile>> tiles,
                         std::function<void(Tile&)> prepare)
{
    auto landed = std::make_shared<bool>(false);
    TileUtil::AnimateTilesBackIntoDeck(tiles, [landed] { *landed = true; });
    while (!*landed)
    {
        co_await engine::NextFrame{};
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        co_return;
    }
    Board& board = *dungeon->Board;
    for (const auto& tile : tiles)
    {
        if (board.IndexOfTile(tile.get()) < 0)
        {
            continue;
        }
        if (prepare)
        {
            prepare(*tile);
        }
        // A tile picked up on the board is put down before it leaves, so no later tap looks
        // for it there.
        DeselectSelectedTile::Execute(&board, tile.get(), false, nullptr);
        dungeon->DungeonDeck.AddCard(tile);
        board.RemoveTile(tile.get());
    }
    board.SettleGravity();
    BoardPresenter::Get().SettleGravity();
}

void QueueOnMain(engine::Routine routine)
{
    Timeline::Instance().QueueAction(
        std::make_shared<WaitForCoroutineTask>(CoroutineHandler::Instance(), std::move(routine)));
}

} // namespace game::flyback
