/*
 * Stores only values relative to the parent and works out world values by climbing the parent
 * chain on each call. Nothing is cached, so a moved parent shows at once in its descendants, at a
 * cost that grows with depth. World setters convert into the parent's space first.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace engine
{

void Transform::SetLocalEulerAngles(Vec3 degrees)
{
    _localEuler = degrees;
    _localRotation = Quaternion::Euler(degrees);
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    _localRotation = rotation;
    // Both forms of the rotation must change together; here the angles are derived from the
    // quaternion.
    _localEuler = rotation.EulerAngles();
}

Affine Transform::LocalMatrix() const
{
    return Affine::Trs(_localPosition, _localRotation, _localScale);
}

Affine Transform::ParentToWorld() const
{
    const SceneObject* parent = _owner.Parent();
    return parent != nullptr ? parent->GetTransform().LocalToWorld() : Affine{};
}

Affine Transform::LocalToWorld() const
{
    const SceneObject* parent = _owner.Parent();
    if (parent == nullptr)
    {
        return LocalMatrix();
    }
    // The local matrix applies to a point first, then the parent's, so the order of the factors
    // matters.
    return parent->GetTransform().LocalToWorld() * LocalMatrix();
}

Vec3 Transform::Position() const
{
    return ParentToWorld().TransformPoint(_localPosition);
}

void Transform::SetPosition(Vec3 position)
{
    // Under an unrotated, unscaled parent at x = 10, world x = 12 is stored as local x = 2.
    _localPosition = ParentToWorld().Inverse().TransformPoint(position);
}

void Transform::SetPositionX(float x)
{
    Vec3 position = Position();
    position.x = x;
    SetPosition(position);
}

void Transform::SetPositionY(float y)
{
    Vec3 position = Position();
    position.y = y;
    SetPosition(position);
}

void Transform::SetPositionZ(float z)
{
    Vec3 position = Position();
    position.z = z;
    SetPosition(position);
}

Quaternion Transform::Rotation() const
{
    const SceneObject* parent = _owner.Parent();
    return parent != nullptr ? parent->GetTransform().Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    const SceneObject* parent = _owner.Parent();
    // Solves parent * local = rotation for local, which is why the inverse stands on the left.
    SetLocalRotation(parent != nullptr ? parent->GetTransform().Rotation().Inverse() * rotation
                                       : rotation);
}

Vec3 Transform::LossyScale() const
{
    const SceneObject* parent = _owner.Parent();
    return parent != nullptr ? Vec3::Scale(parent->GetTransform().LossyScale(), _localScale)
                             : _localScale;
}

} // namespace engine
