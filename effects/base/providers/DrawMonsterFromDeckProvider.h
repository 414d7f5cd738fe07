#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

class Tile;

// Takes a random monster out of the dungeon deck, drawn with the run's generator, and answers it:
// every read removes another. None, removing nothing, when the deck holds no monster or there is
// no dungeon.
class DrawMonsterFromDeckProvider final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    std::shared_ptr<Tile> Value() const override;
};

} // namespace game
