#pragma once

#include "model/Processor.h"

namespace game
{

// The dungeon's rule after gravity has settled the board: every board tile's effects, the dungeon-
// wide effects and the perks hear that the board has settled, and the board views re-read their
// tiles.
class PostGravityProcessor final : public Processor
{
public:
    void OnPostGravity() override;
};

} // namespace game
