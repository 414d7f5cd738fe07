#pragma once

#include "model/Effect.h"

namespace game
{

// Grafts block onto its own tile for good: each use puts one more block effect first in the
// tile's list, so the card shows the newest one as its number.
class ApplyBlockToThisTile final : public Effect
{
public:
    ApplyBlockToThisTile();
    explicit ApplyBlockToThisTile(int amount);
    ~ApplyBlockToThisTile() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    int BlockToGain = 0;
};

} // namespace game
