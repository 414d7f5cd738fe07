#pragma once

#include "engine/render/RenderComponent.h"

namespace engine
{

// Clips the user interface below its object to its object's rectangle (on screen, the smallest
// upright box around it): graphics outside are cut off, and pointer hits outside go through.
// Masks inside masks clip to the overlap. Sprites are not clipped. Needs a RectTransform on
// its object to have any effect.
class RectMask final : public RenderComponent
{
public:
    RenderRole Role() const override { return RenderRole::RectMask; }
};

} // namespace engine
