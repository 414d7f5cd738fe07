#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>
#include <vector>

namespace game
{

class Tile;

// The belt's tiles in slot order.
class TilesInBelt final : public IProvidesValue<std::vector<std::shared_ptr<Tile>>>
{
public:
    std::vector<std::shared_ptr<Tile>> Value() const override;
};

} // namespace game
