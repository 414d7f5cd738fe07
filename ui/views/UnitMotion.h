#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine
{
class SceneObject;
}

namespace game
{

// The attack badge's flight shared by the minion view and the hero card: it flies to the
// target with an in-back ease, snaps home and hides; the routine ends on arrival.
struct UnitMotion
{
    static engine::Routine FlyAttackIcon(engine::SceneObject* icon, engine::Vec3 destination);
    // The profile's animation speed, 1 without a profile.
    static float AnimationSpeed();
};

} // namespace game
