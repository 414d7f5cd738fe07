#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes a tile of which the player discarded one of the same id in this dungeon; the trash can
// itself never passes, nor anything without a dungeon.
class TrashCanFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;

    static constexpr const char* TRASH_CAN = "TrashCan";
};

} // namespace game
