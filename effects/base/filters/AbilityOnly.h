#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes abilities that are not curses and may be replaced.
class AbilityOnly final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
