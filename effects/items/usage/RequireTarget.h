#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Lets its own tile be selected only while it has a valid target; other tiles are not judged.
class RequireTarget final : public Effect
{
public:
    RequireTarget();
    ~RequireTarget() override;

    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
