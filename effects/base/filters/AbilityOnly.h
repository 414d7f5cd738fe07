#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes abilities that are not curses and may be replaced.
class AbilityOnly final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
