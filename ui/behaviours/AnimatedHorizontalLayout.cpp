#include "ui/behaviours/AnimatedHorizontalLayout.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace game
{

void AnimatedHorizontalLayout::OnUpdate()
{
    float x = GetTransform().Position().x;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
    {
        engine::SceneObject& child = Object().Child(i);
        if (!child.IsActiveSelf())
        {
            continue;
        }
        const float offset = x - child.GetTransform().Position().x;
        if (std::fabs(offset) > SETTLED_DISTANCE)
        {
            // A glide made now first moves in the next frame, so an earlier glide must be left
            // running: ending it here would leave the child standing still.
            engine::MoveXTo(Scenes().GetEngine().GetTweens(), child, x, GLIDE_SECONDS);
        }
        else if (offset != 0.0f)
        {
            // Glides started every frame close in on the place without ever landing on it
            // exactly in floating point; near enough, the child is put there.
            child.GetTransform().SetPositionX(x);
        }
        const auto* rect = child.GetComponent<engine::RectTransform>();
        x += (rect != nullptr ? rect->GetRect().width : 0.0f) + static_cast<float>(Spacing);
    }
}

} // namespace game
