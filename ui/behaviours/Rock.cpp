#include "ui/behaviours/Rock.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>

namespace game
{

void Rock::OnUpdate()
{
    const float t = static_cast<float>(GetTime().DeltaTime());
    _current += Speed * (t * _direction);
    GetTransform().SetRotation(engine::Quaternion::Euler(_current));
    if (std::fabs(_current.x) >= Max || std::fabs(_current.y) >= Max ||
        std::fabs(_current.z) >= Max)
    {
        _direction = -_direction;
        // One step back, so that the limit is left at once rather than held.
        _current += Speed * (t * _direction);
    }
}

} // namespace game
