#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Belt;
class Board;
class Hero;
class Tile;

// The player's discard of a board tile from its take bar: the tile is thrown away for gold and
// health, time advances for the belt, every buff rests, and a spider carries the card off
// before the next card is dealt into its column. The spider and the deal run on a channel of
// their own, so the discard's channel is free again after one frame.
class DiscardItemFromBoardTask final : public Task
{
public:
    // No hero or belt means the dungeon's.
    DiscardItemFromBoardTask(Board* board, std::shared_ptr<Tile> tileToDiscard, Hero* hero,
                             Belt* belt);

    void Play() override;

private:
    static engine::Routine Run(std::shared_ptr<DiscardItemFromBoardTask> task);

    Board* _board;
    std::shared_ptr<Tile> _tileToDiscard;
    Hero* _hero;
    Belt* _belt;
};

} // namespace game
