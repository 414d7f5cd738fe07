#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Taking a Stab from the board brings a second, spawned copy into the belt, which brings none.
class Stab final : public Effect
{
public:
    Stab();
    ~Stab() override;

    void OnThisTileAcquired() override;
    // The damage of the tile's first effect that deals any, else the base.
    std::string Description() const override;

    static constexpr int BASE_DAMAGE = 1;
};

} // namespace game
