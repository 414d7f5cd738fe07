#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes monsters that are not bosses and carry the mark.
class MarkedNonBossMonsters final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;

    static constexpr const char* MARKED = "Marked";
};

} // namespace game
