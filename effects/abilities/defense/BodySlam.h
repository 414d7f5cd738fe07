#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Hits the monster fought for the hero's block, and wears every selected armour item once.
class BodySlam final : public Effect
{
public:
    BodySlam();
    ~BodySlam() override;

    void Apply() override;
    // "?" while there is no block to slam with.
    std::string PrimaryAttributeString() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
};

} // namespace game
