#pragma once

#include "model/Effect.h"

namespace game
{

// Dearer by one for each belt slot that holds an item; abilities do not count.
class PlateArmor final : public Effect
{
public:
    PlateArmor();
    ~PlateArmor() override;

    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
};

} // namespace game
