#pragma once

#include "model/Effect.h"

namespace game
{

// The mark of a chest: its gold comes from the chest's other effects, so taking it does nothing
// more.
class TreasureChest final : public Effect
{
public:
    TreasureChest();
    ~TreasureChest() override;

    void OnThisTileAcquired() override {}
};

} // namespace game
