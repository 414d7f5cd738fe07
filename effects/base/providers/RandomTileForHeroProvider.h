#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

class Tile;

// A new random card of the hero's class (the warrior's without a hero), drawn with the run's
// generator; without a run the card pools choose their own.
class RandomTileForHeroProvider final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    std::shared_ptr<Tile> Value() const override;
};

} // namespace game
