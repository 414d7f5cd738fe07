#pragma once

#include "model/Effect.h"

namespace game
{

// A gem that spins up from its own tile's card when the tile is taken; the run's gems are
// counted elsewhere.
class GainGemsOnAcquire final : public Effect
{
public:
    GainGemsOnAcquire();
    explicit GainGemsOnAcquire(int numGems);
    ~GainGemsOnAcquire() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;

private:
    int _numGems = 0;
};

} // namespace game
