#pragma once

#include "model/Effect.h"

namespace game
{

// Lets the hero strike first. Selecting or deselecting its tile re-draws the fight button.
class Quick final : public Effect
{
public:
    Quick();
    ~Quick() override;

    bool IsQuick() const override;
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace game
