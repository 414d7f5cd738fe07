#pragma once

#include "engine/Math.h"
#include "engine/render/RenderComponent.h"

namespace engine
{

// How a dissolving branch is drawn: its pictures cut into cells of about `cellPixels` target
// pixels, each with a fixed scattered threshold; a cell whose threshold lies under the progress
// is gone, one within `edgeWidth` above it glows in the edge colour.
struct DissolveLook
{
    float progress = 0.0f;
    float cellPixels = 10.0f;
    float edgeWidth = 0.08f;
    Color edgeColor{1.0f, 0.55f, 0.15f, 1.0f};
};

// Makes everything drawn on a canvas under its object crumble away as the progress goes from 0
// (whole) to 1 (gone), in the same scattered order every time; the innermost one above a
// graphic decides. A disabled one has no effect.
class Dissolve final : public RenderComponent
{
public:
    RenderRole Role() const override { return RenderRole::Dissolve; }

    float Progress() const { return _look.progress; }
    // Clamped to [0, 1].
    void SetProgress(float progress);
    const DissolveLook& Look() const { return _look; }
    void SetCellPixels(float pixels);
    void SetEdge(Color color, float width);

private:
    DissolveLook _look;
};

} // namespace engine
