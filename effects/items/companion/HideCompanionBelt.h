#pragma once

#include "model/Effect.h"

namespace game
{

// The switch-back button of the companion's belt: selecting it drops its own selection and
// shows the hero's belt again.
class HideCompanionBelt final : public Effect
{
public:
    HideCompanionBelt();
    ~HideCompanionBelt() override;

    void OnActivate() override;
};

} // namespace game
