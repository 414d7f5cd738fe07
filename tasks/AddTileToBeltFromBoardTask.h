#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Tile;

// The player's take of a board tile: the acquire rule, the replace screen when the belt is
// full, the tile into the belt (or consumed at once), the payment queued behind, the tile off
// the board (or replaced in its cell), gravity, and the next card dealt into its column. It
// holds its channel until the deal is queued. A take once the dungeon is over (outside the
// tutorial) is refused whole: nothing is paid, removed or counted.
class AddTileToBeltFromBoardTask final : public Task
{
public:
    static constexpr double REFUSAL_TOAST_SECONDS = 2.0;
    // How long a replacement tile waits before it can be tapped.
    static constexpr double REPLACEMENT_TAP_DELAY = 0.3;

    AddTileToBeltFromBoardTask(std::shared_ptr<Tile> tileToAdd, bool ignoreCost);

    void Play() override;

    // Starts the routine on the shared host; the task (when given) completes when it ends, on
    // every path.
    static void Execute(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                        std::shared_ptr<Task> task);
    static engine::Routine StartExecute(std::shared_ptr<Tile> tileToAdd, bool ignoreCost,
                                        std::shared_ptr<Task> task);

private:
    std::shared_ptr<Tile> _tileToAdd;
    bool _ignoreCost;
};

} // namespace game
