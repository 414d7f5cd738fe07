#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Fused with a second copy of its tile, it adds that copy's block to its own.
class HanasProtection final : public Effect
{
public:
    HanasProtection();
    ~HanasProtection() override;

    void OnFuse(game::Tile* tileToFuseWith) override;
    // The tile's block as it stands.
    std::string Description() const override;
};

} // namespace game
