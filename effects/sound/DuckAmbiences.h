#pragma once

#include "engine/audio/AudioTypes.h"
#include "model/Effect.h"

namespace game
{

// Lowers the ambiences (a mixer snapshot) while a tile is selected on the board, except a
// burning monster, whose fire should stay heard. One is added to the dungeon's global effects
// at every dungeon start.
class DuckAmbiences final : public Effect
{
public:
    DuckAmbiences();

    // True without a tile, false for a burning monster, true for anything else.
    static bool ShouldDuckAmbiences(Tile* tile);

    engine::EventInstance Snapshot() const { return _snapshot; }

private:
    engine::EventInstance _snapshot;
};

} // namespace game
