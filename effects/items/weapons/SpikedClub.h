#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// The club's own marker; its self-inflicted wound is a separate effect of the tile.
class SpikedClub final : public Effect
{
public:
    SpikedClub();
    ~SpikedClub() override;
};

} // namespace game
