#pragma once

#include "model/Effect.h"

namespace game
{

// Lists, column by column from the left, the lowest monster of each column of its tile's board; a
// column without a monster adds nothing.
class BottomMostEnemies final : public Effect
{
public:
    BottomMostEnemies();
    ~BottomMostEnemies() override;

    TileList ValidTargets() const override;
};

} // namespace game
