#include "ui/behaviours/GameObjectExtensions.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace game
{

float GameObjectExtensions::GetX(const engine::Component& component)
{
    return component.GetTransform().Position().x;
}

float GameObjectExtensions::GetY(const engine::Component& component)
{
    return component.GetTransform().Position().y;
}

float GameObjectExtensions::GetZ(const engine::SceneObject& object)
{
    return object.GetTransform().Position().z;
}

float GameObjectExtensions::GetZ(const engine::Component& component)
{
    return GetZ(component.Object());
}

engine::Vec3 GameObjectExtensions::XYZero(const engine::SceneObject& object)
{
    return {0.0f, 0.0f, GetZ(object)};
}

void GameObjectExtensions::SetX(engine::SceneObject& object, float x)
{
    object.GetTransform().SetPositionX(x);
}

void GameObjectExtensions::SetY(engine::SceneObject& object, float y)
{
    object.GetTransform().SetPositionY(y);
}

void GameObjectExtensions::Z(engine::Component& component, float z)
{
    component.GetTransform().SetPositionZ(z);
}

void GameObjectExtensions::MoveToPositionXY(engine::SceneObject& object,
                                            const engine::SceneObject& destination)
{
    MoveToPositionXY(object, destination.GetTransform().Position());
}

void GameObjectExtensions::MoveToPositionXY(engine::SceneObject& object, engine::Vec3 destination)
{
    engine::Transform& transform = object.GetTransform();
    transform.SetPosition({destination.x, destination.y, transform.Position().z});
}

} // namespace game
