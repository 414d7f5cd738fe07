#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A monster's special: weapons cannot be used against it until it has struck once in a battle
// that goes on; then the rule leaves the monster for good.
class Flying final : public Effect
{
public:
    Flying();
    ~Flying() override;

    bool CanSiblingTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    void OnAfterAttackPhase() override;
};

} // namespace game
