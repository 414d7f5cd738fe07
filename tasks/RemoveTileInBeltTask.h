#pragma once

#include "core/Task.h"

namespace game
{

class Belt;
class Tile;

// Empties one belt slot: the tile is deselected, its view hidden, and its effects and the other
// belt tiles hear that it left.
class RemoveTileInBeltTask final : public Task
{
public:
    RemoveTileInBeltTask(Belt* belt, int index);
    RemoveTileInBeltTask(Belt* belt, const Tile* tile);

    void Play() override;

    // A slot off the belt does nothing; an empty slot is logged and nothing runs.
    static void Execute(Belt* belt, int index);

private:
    Belt* _belt;
    int _index;
};

} // namespace game
