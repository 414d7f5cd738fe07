#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Burns the bottom row's monsters and sends the survivors back into the dungeon deck, burning.
class Blastwave final : public Effect
{
public:
    Blastwave();
    ~Blastwave() override;

    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int DAMAGE = 5;
    static constexpr int BURN_LEVEL = 4;
};

} // namespace game
