#pragma once

#include "model/Effect.h"

namespace game
{

// Tells the death forecast how much poison the hero's next blow applies. The amount is the
// zero-based level of the poison the tile gives, so the answer is one more.
class WillApplyPoisonEffect final : public Effect
{
public:
    WillApplyPoisonEffect();
    explicit WillApplyPoisonEffect(int amount);
    ~WillApplyPoisonEffect() override;

    void Describe(engine::ObjectMapper& mapper);
    int WillApplyPoison() const override;

    int Amount = 0;
};

} // namespace game
