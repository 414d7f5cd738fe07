#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Wins a point of durability back for every ability taken while the staff is in the belt.
class PipeStaff final : public Effect
{
public:
    PipeStaff();
    ~PipeStaff() override;

    void OnOtherTileAcquired(game::Tile* tile) override;
};

} // namespace game
