#pragma once

#include "engine/Component.h"

#include <cstdint>

namespace engine
{

// The part a drawing-layer component plays. The render system walks the scene once a frame
// and sorts each component it meets by its role with one cast, rather than asking every
// object for every kind of component.
enum class RenderRole : std::uint8_t
{
    RectTransform,
    Canvas,
    CanvasGroup,
    Graphic,
    SpriteRenderer,
    LayoutGroup,
    RectMask,
    Dissolve,
};

// The base of the components the render system reads while it walks the scene.
class RenderComponent : public Component
{
public:
    virtual RenderRole Role() const = 0;
};

} // namespace engine
