#pragma once

#include "model/Effect.h"

namespace game
{

// Redraws its tile when the tile is recharged; its damage and its recharge are its companions'.
class Eviscerate final : public Effect
{
public:
    Eviscerate();
    ~Eviscerate() override;

    void OnTileRecharged(game::Tile* tile) override;
};

} // namespace game
