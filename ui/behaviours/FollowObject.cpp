#include "ui/behaviours/FollowObject.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace game
{

void FollowObject::Follow(engine::SceneObject& object)
{
    _objectToFollow = engine::Handle<engine::SceneObject>(object);
}

void FollowObject::OnUpdate()
{
    const engine::SceneObject* followed = _objectToFollow.Get();
    if (followed == nullptr)
    {
        return;
    }
    const engine::Vec3 target = followed->GetTransform().Position();
    engine::Transform& transform = GetTransform();
    transform.SetPosition({target.x, target.y, transform.Position().z});
}

} // namespace game
