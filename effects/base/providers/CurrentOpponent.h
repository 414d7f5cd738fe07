#pragma once

#include "effects/base/providers/ValueProvider.h"

#include <memory>

namespace game
{

class Tile;

// The monster being fought, reached through the context tile or else the global locator; none
// outside a battle.
class ValueProvider::CurrentOpponent final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    CurrentOpponent();
    explicit CurrentOpponent(game::Tile* context);
    ~CurrentOpponent() override;

    std::shared_ptr<Tile> Value() const override;

    game::Tile* Context = nullptr;
};

} // namespace game
