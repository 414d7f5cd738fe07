#pragma once

#include "core/Task.h"

#include <memory>

namespace game
{

class Board;
class Tile;

// Places one tile on the board: it finds where the tile comes to rest in its column (or takes
// the cell as given), sets the cell, gives the tile its view, lets every holder hear the spawn,
// drops the view into its cell and tells the dungeon's processors. The task completes when the
// tile has landed and become part of the board. Once the dungeon is cleared (outside a
// tutorial) nothing is placed and the task completes at once, so its channel goes on.
class SpawnTileOnBoardTask final : public Task
{
public:
    // A landed tile answers taps only this long (in real time) after it has landed.
    static constexpr double TAP_DELAY_SECONDS = 0.3;

    SpawnTileOnBoardTask(std::shared_ptr<Tile> tile, Board* board, int position,
                         bool playTileFallingSound, bool respectGravity);

    void Play() override;
    // The tile on its way to the board; the dungeon counts it as remaining while queued.
    const std::shared_ptr<Tile>& GetTile() const { return _tile; }

    // task none completes nothing at the end. A board that is not the current dungeon's board
    // places nothing.
    static void Execute(const std::shared_ptr<Tile>& tile, Board* board, int position,
                        float animationDelaySeconds, bool respectGravity, Task* task,
                        bool playTileFallingSound);
    // The model half: the landing cell, the cell set without the board's tile-added event, the
    // view, the spawn hooks of every holder in their fixed order, and the tile's own notice.
    static void ExecuteLogic(Board& board, int position, const std::shared_ptr<Tile>& tile,
                             bool respectGravity);
    // What a landed tile gets: its board behaviours (its depth shadow at once, its taps
    // TAP_DELAY_SECONDS later unless it is taken as soon as it spawns) and a redrawn top bar.
    static void AddTileBehaviors(Tile& data);

private:
    std::shared_ptr<Tile> _tile;
    int _position;
    Board* _board;
    bool _playTileFallingSound;
    bool _respectGravity;
};

} // namespace game
