#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// For the exchange to come the monster fought keeps only the damage of its attack (or does
// nothing when it had none).
class Hamstring final : public Effect
{
public:
    Hamstring();
    ~Hamstring() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
};

} // namespace game
