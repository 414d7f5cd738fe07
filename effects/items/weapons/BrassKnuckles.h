#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Stuns the monster as a quick blow begins; the forecast knows it will.
class BrassKnuckles final : public Effect
{
public:
    BrassKnuckles();
    ~BrassKnuckles() override;

    void OnHeroBeganAttack(Provider* provider) override;
    bool WillApplyStunOnAttack(Provider* provider) const override;
    std::string Description() const override;
};

} // namespace game
