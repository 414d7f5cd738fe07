#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine
{
class SceneObject;
}

namespace game
{

// Keeps its object over another one in the plane of the screen, at its own depth: the camera
// follows the hero's token across the journey map this way.
class FollowObject : public engine::Component
{
public:
    void Follow(engine::SceneObject& object);

protected:
    void OnUpdate() override;

private:
    engine::Handle<engine::SceneObject> _objectToFollow;
};

} // namespace game
