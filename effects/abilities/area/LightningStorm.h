#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Hits every monster on the board. Its damage is fire, whatever the visual effect shows.
class LightningStorm final : public Effect
{
public:
    LightningStorm();
    ~LightningStorm() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int DAMAGE = 4;
};

} // namespace game
