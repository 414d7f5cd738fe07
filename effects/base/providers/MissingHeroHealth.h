#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Tile;

// The hit points the hero is missing from its stat's maximum (its bonus maximum included, the
// belt's bonuses not); 0 without a hero.
class ValueProvider::MissingHeroHealth final : public IProvidesValue<int>
{
public:
    MissingHeroHealth();
    explicit MissingHeroHealth(game::Tile* attachedTile);
    ~MissingHeroHealth() override;

    int Value() const override;

    game::Tile* AttachedTile = nullptr;
};

} // namespace game
