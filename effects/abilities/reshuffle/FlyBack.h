#pragma once

#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace game
{

class Board;
class DungeonState;
class Tile;

// The fly-back that the reshuffling abilities share: the chosen tiles fly into the deck, and
// only once the last has landed do they leave the board for the deck, at the bottom in cell
// order, and the board settles. The whole runs as one task on "main", so no tap can take or
// fight a tile that is already on its way.
namespace flyback
{

// The board tiles the picker chooses, in cell order.
std::vector<std::shared_ptr<Tile>> Pick(const Board& board,
                                        const std::function<bool(const Tile&)>& keep);
// Waits until every chosen tile has flown, then moves those still on the board into the deck
// (each given to prepare first) and settles the board.
engine::Routine SendBack(std::vector<std::shared_ptr<Tile>> tiles,
                         std::function<void(Tile&)> prepare);
// Queues the routine on "main" as a task that completes when the routine ends.
void QueueOnMain(engine::Routine routine);

} // namespace flyback
} // namespace game
