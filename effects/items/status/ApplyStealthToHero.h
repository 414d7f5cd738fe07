#pragma once

#include "model/Effect.h"

namespace game
{

// Hides the hero: the stealth animation and sound, then a stealth buff.
class ApplyStealthToHero final : public Effect
{
public:
    ApplyStealthToHero();
    ~ApplyStealthToHero() override;

    void Apply() override;
};

} // namespace game
