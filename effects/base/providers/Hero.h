#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Tile;
class Unit;

// The dungeon's hero, reached through the context tile, or through the game's locator when
// there is none (the context is not saved).
class ValueProvider::Hero final : public IProvidesValue<Unit*>
{
public:
    Hero();
    explicit Hero(game::Tile* context);
    ~Hero() override;

    Unit* Value() const override;

    game::Tile* Context = nullptr;
};

} // namespace game
