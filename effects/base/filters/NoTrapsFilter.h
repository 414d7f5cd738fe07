#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes everything but trap items.
class NoTrapsFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
