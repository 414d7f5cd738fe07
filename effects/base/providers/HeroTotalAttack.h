#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Tile;

// The damage the hero would deal now against the monster being fought.
class ValueProvider::HeroTotalAttack final : public IProvidesValue<int>
{
public:
    HeroTotalAttack();
    explicit HeroTotalAttack(game::Tile* context);
    ~HeroTotalAttack() override;

    int Value() const override;

    game::Tile* Context = nullptr;
};

} // namespace game
