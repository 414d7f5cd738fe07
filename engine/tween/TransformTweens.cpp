#include "engine/tween/TransformTweens.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{
namespace
{

// Accessors of the transform's properties, one pair each, so that a tween's getter and setter
// capture nothing but the object's handle.
Vec3 WorldPosition(const Transform& t)
{
    return t.Position();
}
void SetWorldPosition(Transform& t, Vec3 v)
{
    t.SetPosition(v);
}
float WorldX(const Transform& t)
{
    return t.Position().x;
}
void SetWorldX(Transform& t, float v)
{
    t.SetPositionX(v);
}
float WorldY(const Transform& t)
{
    return t.Position().y;
}
void SetWorldY(Transform& t, float v)
{
    t.SetPositionY(v);
}
float WorldZ(const Transform& t)
{
    return t.Position().z;
}
void SetWorldZ(Transform& t, float v)
{
    t.SetPositionZ(v);
}

Vec3 LocalPosition(const Transform& t)
{
    return t.LocalPosition();
}
void SetLocalPosition(Transform& t, Vec3 v)
{
    t.SetLocalPosition(v);
}
float LocalX(const Transform& t)
{
    return t.LocalPosition().x;
}
void SetLocalX(Transform& t, float v)
{
    Vec3 p = t.LocalPosition();
    p.x = v;
    t.SetLocalPosition(p);
}
float LocalY(const Transform& t)
{
    return t.LocalPosition().y;
}
void SetLocalY(Transform& t, float v)
{
    Vec3 p = t.LocalPosition();
    p.y = v;
    t.SetLocalPosition(p);
}
float LocalZ(const Transform& t)
{
    return t.LocalPosition().z;
}
void SetLocalZ(Transform& t, float v)
{
    Vec3 p = t.LocalPosition();
    p.z = v;
    t.SetLocalPosition(p);
}

Vec3 LocalScale(const Transform& t)
{
    return t.LocalScale();
}
void SetLocalScale(Transform& t, Vec3 v)
{
    t.SetLocalScale(v);
}
float ScaleX(const Transform& t)
{
    return t.LocalScale().x;
}
void SetScaleX(Transform& t, float v)
{
    Vec3 s = t.LocalScale();
    s.x = v;
    t.SetLocalScale(s);
}
float ScaleY(const Transform& t)
{
    return t.LocalScale().y;
}
void SetScaleY(Transform& t, float v)
{
    Vec3 s = t.LocalScale();
    s.y = v;
    t.SetLocalScale(s);
}

Vec3 LocalEuler(const Transform& t)
{
    return t.LocalEulerAngles();
}
void SetLocalEuler(Transform& t, Vec3 v)
{
    t.SetLocalEulerAngles(v);
}

template <class T> using TransformGetter = T (*)(const Transform&);
template <class T> using TransformSetter = void (*)(Transform&, T);

template <class T, TransformGetter<T> Get> std::function<T()> GetterOf(SceneObject& object)
{
    return [handle = Handle<SceneObject>(object)]() -> T
    {
        const SceneObject* found = handle.Get();
        return found != nullptr ? Get(found->GetTransform()) : detail::TweenZero<T>();
    };
}

template <class T, TransformSetter<T> Set> std::function<void(T)> SetterOf(SceneObject& object)
{
    return [handle = Handle<SceneObject>(object)](T value)
    {
        if (SceneObject* found = handle.Get())
        {
            Set(found->GetTransform(), value);
        }
    };
}

template <class TweenType>
Tween& Aimed(Tweens& tweens, SceneObject& object, std::unique_ptr<TweenType> tween)
{
    return tweens.Add(std::move(tween)).SetTarget(object);
}

template <class T, TransformGetter<T> Get, TransformSetter<T> Set>
Tween& Drive(Tweens& tweens, SceneObject& object, T end, double duration, bool isBlendable = false)
{
    return Aimed(tweens, object,
                 std::make_unique<ValueTween<T>>(GetterOf<T, Get>(object), SetterOf<T, Set>(object),
                                                 end, duration, isBlendable));
}

// Local angles that turn the short way round: each angle's change is brought within half a
// turn once the start is known.
class ShortestEulerTween final : public ValueTween<Vec3>
{
public:
    using ValueTween<Vec3>::ValueTween;

protected:
    void AdjustChange(Vec3& change) override
    {
        if (IsRelative())
        {
            return;
        }
        change.x = static_cast<float>(std::remainder(change.x, 360.0f));
        change.y = static_cast<float>(std::remainder(change.y, 360.0f));
        change.z = static_cast<float>(std::remainder(change.z, 360.0f));
    }
};

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f)
    {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    const float theta = std::acos(std::min(dot, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
}

// World rotation by spherical interpolation, which always takes the short way.
class RotationTween final : public Tween
{
public:
    RotationTween(SceneObject& object, Vec3 degrees, double duration)
        : Tween(duration), _object(object), _end(Quaternion::Euler(degrees))
    {
    }

protected:
    bool OnStartup() override
    {
        const SceneObject* object = _object.Get();
        if (object == nullptr)
        {
            return false;
        }
        _start = object->GetTransform().Rotation();
        return true;
    }

    void OnApply(float eased, int /*loop*/) override
    {
        if (SceneObject* object = _object.Get())
        {
            object->GetTransform().SetRotation(Slerp(_start, _end, eased));
        }
    }

private:
    Handle<SceneObject> _object;
    Quaternion _start;
    Quaternion _end;
};

template <TransformGetter<Vec3> Get, TransformSetter<Vec3> Set>
Tween& Path(Tweens& tweens, SceneObject& object, std::span<const Vec3> waypoints, double duration,
            PathType type, int resolution)
{
    return Aimed(tweens, object,
                 std::make_unique<PathTween>(GetterOf<Vec3, Get>(object),
                                             SetterOf<Vec3, Set>(object),
                                             std::vector<Vec3>(waypoints.begin(), waypoints.end()),
                                             type, resolution, duration));
}

template <TransformGetter<Vec3> Get, TransformSetter<Vec3> Set>
Tween& Offsets(Tweens& tweens, SceneObject& object, std::vector<Vec3> keys, bool isSmooth,
               double duration)
{
    return Aimed(tweens, object,
                 std::make_unique<OffsetTween>(GetterOf<Vec3, Get>(object),
                                               SetterOf<Vec3, Set>(object), std::move(keys),
                                               isSmooth, duration));
}

} // namespace

Tween& MoveTo(Tweens& tweens, SceneObject& object, Vec3 position, double duration)
{
    return Drive<Vec3, WorldPosition, SetWorldPosition>(tweens, object, position, duration);
}

Tween& MoveXTo(Tweens& tweens, SceneObject& object, float x, double duration)
{
    return Drive<float, WorldX, SetWorldX>(tweens, object, x, duration);
}

Tween& MoveYTo(Tweens& tweens, SceneObject& object, float y, double duration)
{
    return Drive<float, WorldY, SetWorldY>(tweens, object, y, duration);
}

Tween& MoveZTo(Tweens& tweens, SceneObject& object, float z, double duration)
{
    return Drive<float, WorldZ, SetWorldZ>(tweens, object, z, duration);
}

Tween& LocalMoveTo(Tweens& tweens, SceneObject& object, Vec3 position, double duration)
{
    return Drive<Vec3, LocalPosition, SetLocalPosition>(tweens, object, position, duration);
}

Tween& LocalMoveXTo(Tweens& tweens, SceneObject& object, float x, double duration)
{
    return Drive<float, LocalX, SetLocalX>(tweens, object, x, duration);
}

Tween& LocalMoveYTo(Tweens& tweens, SceneObject& object, float y, double duration)
{
    return Drive<float, LocalY, SetLocalY>(tweens, object, y, duration);
}

Tween& LocalMoveZTo(Tweens& tweens, SceneObject& object, float z, double duration)
{
    return Drive<float, LocalZ, SetLocalZ>(tweens, object, z, duration);
}

Tween& MoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration)
{
    return MoveTo(tweens, object, offset, duration).SetRelative();
}

Tween& LocalMoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration)
{
    return LocalMoveTo(tweens, object, offset, duration).SetRelative();
}

Tween& BlendableMoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration)
{
    return Drive<Vec3, WorldPosition, SetWorldPosition>(tweens, object, offset, duration, true);
}

Tween& BlendableLocalMoveBy(Tweens& tweens, SceneObject& object, Vec3 offset, double duration)
{
    return Drive<Vec3, LocalPosition, SetLocalPosition>(tweens, object, offset, duration, true);
}

Tween& ScaleTo(Tweens& tweens, SceneObject& object, Vec3 scale, double duration)
{
    return Drive<Vec3, LocalScale, SetLocalScale>(tweens, object, scale, duration);
}

Tween& ScaleTo(Tweens& tweens, SceneObject& object, float scale, double duration)
{
    return ScaleTo(tweens, object, Vec3{scale, scale, scale}, duration);
}

Tween& ScaleXTo(Tweens& tweens, SceneObject& object, float x, double duration)
{
    return Drive<float, ScaleX, SetScaleX>(tweens, object, x, duration);
}

Tween& ScaleYTo(Tweens& tweens, SceneObject& object, float y, double duration)
{
    return Drive<float, ScaleY, SetScaleY>(tweens, object, y, duration);
}

Tween& RotateTo(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration)
{
    return Aimed(tweens, object, std::make_unique<RotationTween>(object, degrees, duration));
}

Tween& LocalRotateTo(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration)
{
    return Aimed(tweens, object,
                 std::make_unique<ShortestEulerTween>(GetterOf<Vec3, LocalEuler>(object),
                                                      SetterOf<Vec3, SetLocalEuler>(object),
                                                      degrees, duration));
}

Tween& LocalRotateBy(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration)
{
    return Drive<Vec3, LocalEuler, SetLocalEuler>(tweens, object, degrees, duration).SetRelative();
}

Tween& BlendableLocalRotateBy(Tweens& tweens, SceneObject& object, Vec3 degrees, double duration)
{
    return Drive<Vec3, LocalEuler, SetLocalEuler>(tweens, object, degrees, duration, true);
}

Tween& PathTo(Tweens& tweens, SceneObject& object, std::span<const Vec3> waypoints, double duration,
              PathType type, int resolution)
{
    return Path<WorldPosition, SetWorldPosition>(tweens, object, waypoints, duration, type,
                                                 resolution);
}

Tween& LocalPathTo(Tweens& tweens, SceneObject& object, std::span<const Vec3> waypoints,
                   double duration, PathType type, int resolution)
{
    return Path<LocalPosition, SetLocalPosition>(tweens, object, waypoints, duration, type,
                                                 resolution);
}

Tween& PunchPosition(Tweens& tweens, SceneObject& object, Vec3 punch, double duration, int vibrato,
                     float elasticity)
{
    return Offsets<LocalPosition, SetLocalPosition>(
        tweens, object, OffsetTween::PunchKeys(punch, duration, vibrato, elasticity), true,
        duration);
}

Tween& PunchScale(Tweens& tweens, SceneObject& object, Vec3 punch, double duration, int vibrato,
                  float elasticity)
{
    return Offsets<LocalScale, SetLocalScale>(
        tweens, object, OffsetTween::PunchKeys(punch, duration, vibrato, elasticity), true,
        duration);
}

Tween& PunchRotation(Tweens& tweens, SceneObject& object, Vec3 punchDegrees, double duration,
                     int vibrato, float elasticity)
{
    return Offsets<LocalEuler, SetLocalEuler>(
        tweens, object, OffsetTween::PunchKeys(punchDegrees, duration, vibrato, elasticity), true,
        duration);
}

Tween& ShakePosition(Tweens& tweens, SceneObject& object, double duration, Vec3 strength,
                     int vibrato, float randomness, bool fadeOut)
{
    return Offsets<LocalPosition, SetLocalPosition>(
        tweens, object,
        OffsetTween::ShakeKeys(tweens.GetRandom(), strength, duration, vibrato, randomness,
                               fadeOut),
        false, duration);
}

Tween& ShakePosition(Tweens& tweens, SceneObject& object, double duration, float strength,
                     int vibrato, float randomness, bool fadeOut)
{
    return ShakePosition(tweens, object, duration, Vec3{strength, strength, 0.0f}, vibrato,
                         randomness, fadeOut);
}

Tween& ShakeScale(Tweens& tweens, SceneObject& object, double duration, Vec3 strength, int vibrato,
                  float randomness, bool fadeOut)
{
    return Offsets<LocalScale, SetLocalScale>(tweens, object,
                                              OffsetTween::ShakeKeys(tweens.GetRandom(), strength,
                                                                     duration, vibrato, randomness,
                                                                     fadeOut),
                                              false, duration);
}

Tween& ShakeScale(Tweens& tweens, SceneObject& object, double duration, float strength, int vibrato,
                  float randomness, bool fadeOut)
{
    return ShakeScale(tweens, object, duration, Vec3{strength, strength, 0.0f}, vibrato, randomness,
                      fadeOut);
}

Tween& ShakeRotation(Tweens& tweens, SceneObject& object, double duration, Vec3 strength,
                     int vibrato, float randomness, bool fadeOut)
{
    return Offsets<LocalEuler, SetLocalEuler>(tweens, object,
                                              OffsetTween::ShakeKeys(tweens.GetRandom(), strength,
                                                                     duration, vibrato, randomness,
                                                                     fadeOut),
                                              false, duration);
}

Tween& ShakeRotation(Tweens& tweens, SceneObject& object, double duration, float strength,
                     int vibrato, float randomness, bool fadeOut)
{
    return ShakeRotation(tweens, object, duration, Vec3{0.0f, 0.0f, strength}, vibrato, randomness,
                         fadeOut);
}

} // namespace engine
