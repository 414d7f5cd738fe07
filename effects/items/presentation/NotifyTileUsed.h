#pragma once

#include "model/Effect.h"

namespace game
{

// Tells the dungeon-wide effects that its tile was used.
class NotifyTileUsed final : public Effect
{
public:
    NotifyTileUsed();
    ~NotifyTileUsed() override;

    void Apply() override;
};

} // namespace game
