#pragma once

#include "engine/Math.h"

namespace engine
{

class SceneObject;

// Where a scene object sits: a position, a rotation and a scale relative to its parent (or to
// the world for a root object). World values are derived through the parent chain. Every scene
// object has exactly one, owned by the object.
class Transform
{
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    // Angles in degrees, read back exactly as they were set.
    Vec3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    // Set one world axis and keep the other two.
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales up the chain; exact unless a rotated parent
    // scales unevenly.
    Vec3 LossyScale() const;

    // Relative moves, by a world-space or a parent-space offset.
    void MoveBy(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void MoveLocalBy(Vec3 offset) { _localPosition += offset; }

    Affine LocalMatrix() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 localPoint) const { return LocalToWorld().TransformPoint(localPoint); }
    Vec3 InverseTransformPoint(Vec3 worldPoint) const
    {
        return WorldToLocal().TransformPoint(worldPoint);
    }

private:
    // The parent's world matrix, identity for a root.
    Affine ParentToWorld() const;

    SceneObject& _owner;
    Vec3 _localPosition;
    Vec3 _localEuler;
    Quaternion _localRotation;
    Vec3 _localScale = Vec3::One();
};

} // namespace engine
