#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Refuses the lost-and-found box until something besides such boxes has been discarded in this
// dungeon; the draft itself is another effect of the tile.
class TrashCan final : public Effect
{
public:
    TrashCan();
    ~TrashCan() override;

    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
