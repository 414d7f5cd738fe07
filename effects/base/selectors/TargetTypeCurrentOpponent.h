#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the monster being fought; nothing outside a battle.
class TargetTypeCurrentOpponent final : public Effect
{
public:
    TargetTypeCurrentOpponent();
    ~TargetTypeCurrentOpponent() override;

    TileList ValidTargets() const override;
};

} // namespace game
