#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game
{

// Rocks its object to and fro about its axes: the angles grow at their speeds until one of
// them reaches the limit, then the motion turns back, so the object never comes to rest.
class Rock : public engine::Component
{
public:
    // Settings: angular speeds in degrees per second, and the limit in degrees.
    engine::Vec3 Speed{0.0f, 0.0f, 20.0f};
    float Max = 5.0f;

protected:
    void OnUpdate() override;

private:
    float _direction = 1.0f;
    engine::Vec3 _current;
};

} // namespace game
