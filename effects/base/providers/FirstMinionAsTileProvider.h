#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

class Tile;

// The first minion of the belt as a tile; none when it holds none.
class FirstMinionAsTileProvider final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    std::shared_ptr<Tile> Value() const override;
};

} // namespace game
