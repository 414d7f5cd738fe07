#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Hides the hero in stealth; refused while the hero already has it.
class MisfitMask final : public Effect
{
public:
    MisfitMask();
    ~MisfitMask() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
