#pragma once

#include "model/Effect.h"

namespace game
{

// Shakes the camera for two seconds.
class ScreenShake final : public Effect
{
public:
    ScreenShake();
    ~ScreenShake() override;

    void Apply() override;

private:
    static constexpr float SHAKE_SECONDS = 2.0f;
};

} // namespace game
