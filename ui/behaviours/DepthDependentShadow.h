#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine
{
class SceneObject;
}

namespace game
{

// While a tile view travels in depth (rising off the board, dropping into place), makes it
// look nearer by growing it with its distance from depth 0 and moves its child "shadow" with
// it. Code adds it for the move and destroys it afterwards, which puts the scale back and
// hides the shadow.
class DepthDependentShadow : public engine::Component
{
public:
    // Depth units per unit of extra scale.
    static constexpr float DEPTH_PER_SCALE = 200.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::SceneObject> _shadow;
    float _originalScale = 1.0f;
    bool _hasStarted = false;
};

} // namespace game
