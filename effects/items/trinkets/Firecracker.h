#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Stuns the monster being fought when one part of its coming action deals 4 or more; parts are
// judged one by one, never summed.
class Firecracker final : public Effect
{
public:
    Firecracker();
    ~Firecracker() override;

    void Apply() override;
    // Its usable state follows the monster's next action.
    void OnAfterAttackPhase() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;

    static constexpr int DAMAGE_THRESHOLD = 4;
};

} // namespace game
