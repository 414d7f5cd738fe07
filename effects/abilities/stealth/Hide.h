#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives the hero stealth; refused while the hero has it already.
class Hide final : public Effect
{
public:
    Hide();
    ~Hide() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
};

} // namespace game
