#pragma once

#include "model/Effect.h"

namespace game
{

// Coins that spin up from its own tile's card, one every 0.2 s.
class ShowSpinningSprites final : public Effect
{
public:
    ShowSpinningSprites();
    explicit ShowSpinningSprites(int amount);
    ~ShowSpinningSprites() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    int Amount = 0;
};

} // namespace game
