#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game
{

// Shakes its object in small jumps down and to the left of where it started, never up or to
// the right, a jump every TIME_BETWEEN_JITTER seconds or so.
class Jitter : public engine::Component
{
public:
    // Settings: the pause between jumps in seconds, and one more than the largest jump in
    // units (taken as 6 again when the object starts).
    float TIME_BETWEEN_JITTER = 0.05f;
    int Intensity = 6;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Vec3 _root;
    float _timeSinceLastJitter = 0.0f;
};

} // namespace game
