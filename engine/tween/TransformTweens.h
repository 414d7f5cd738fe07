#pragma once

#include "engine/Math.h"
#include "engine/tween/PathTween.h"

#include <span>

namespace engine
{

class SceneObject;
class Tween;
class Tweens;

// Shortcuts that tween a scene object's transform. Each returns the new tween for further
// configuration (ease, delay, loops, callbacks), aimed at the object: it ends silently when
// the object is destroyed, and Tweens::Kill and Tweens::Complete reach it through the object.
// Durations are in seconds; the start values are read when the tween starts, after its delay.

// World position, whole or one axis.
Tween& MoveTo(Tweens& tweens, SceneObject& object, Vec3 position, double duration);
Tween& MoveXTo(Tweens& tweens, SceneObject& object, float x, double duration);
Tween& MoveYTo(Tweens& tweens, SceneObject& object, float y, double duration);
Tween& MoveZTo(Tweens& tweens, SceneObject& object, float z, double duration);
// Position relative to the parent, whole or one axis.
Tween& LocalMoveTo(Tweens& tweens, SceneObject& object, Vec3 position, double duration);
Tween& LocalMoveXTo(Tweens& tweens, SceneObject& object, float x, double duration);
Tween& LocalMoveYTo(Tweens& tweens, SceneObject& object, float y, double duration);
Tween& LocalMoveZTo(Tweens& tweens, SceneObject& object, float z, double duration);
// Moves by an offset from wherever the object is when the tween starts.
Tween& MoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration);
Tween& LocalMoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration);
// Adds its motion to whatever else moves the object in the same frames, so several of these
// (and other code) move one object together.
Tween& BlendableMoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration);
Tween& BlendableLocalMoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration);

// Local scale, whole, uniform or one axis.
Tween& ScaleTo(Tweens& tweens, SceneObject& object, Vec3 scale, double duration);
Tween& ScaleTo(Tweens& tweens, SceneObject& object, float scale, double duration);
Tween& ScaleXTo(Tweens& tweens, SceneObject& object, float x, double duration);
Tween& ScaleYTo(Tweens& tweens, SceneObject& object, float y, double duration);

// World rotation to these Euler angles (degrees), the short way round.
Tween& RotateTo(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration);
// Local Euler angles; each angle turns the short way round to its target.
Tween& LocalRotateTo(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration);
// Turns the local angles by as many degrees as asked, more than a full turn if so.
Tween& LocalRotateBy(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration);
// The same, added to whatever else turns the object.
Tween& BlendableLocalRotateBy(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration);

// Through the waypoints from the object's position, in world or parent space.
Tween& PathTo(Tweens& tweens, SceneObject& object, std::span<const Vec3> waypoints, double duration,
              PathType type = PathType::Linear, int resolution = 10);
Tween& LocalPathTo(Tweens& tweens, SceneObject& object, std::span<const Vec3> waypoints,
                   double duration, PathType type = PathType::Linear, int resolution = 10);

// Swing out by the punch and back to rest (see OffsetTween::PunchKeys).
Tween& PunchPosition(Tweens& tweens, SceneObject& object, Vec3 punch, double duration,
                     int vibrato = 10, float elasticity = 1.0f);
Tween& PunchScale(Tweens& tweens, SceneObject& object, Vec3 punch, double duration,
                  int vibrato = 10, float elasticity = 1.0f);
Tween& PunchRotation(Tweens& tweens, SceneObject& object, Vec3 punchDegrees, double duration,
                     int vibrato = 10, float elasticity = 1.0f);

// Shake the local position, scale or angles and settle back (see OffsetTween::ShakeKeys). A
// single strength shakes in the plane of the screen: x and y for positions and scales, about
// z for angles.
Tween& ShakePosition(Tweens& tweens, SceneObject& object, double duration, Vec3 strength,
                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween& ShakePosition(Tweens& tweens, SceneObject& object, double duration, float strength,
                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween& ShakeScale(Tweens& tweens, SceneObject& object, double duration, Vec3 strength,
                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween& ShakeScale(Tweens& tweens, SceneObject& object, double duration, float strength,
                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween& ShakeRotation(Tweens& tweens, SceneObject& object, double duration, Vec3 strength,
                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween& ShakeRotation(Tweens& tweens, SceneObject& object, double duration, float strength,
                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

} // namespace engine
