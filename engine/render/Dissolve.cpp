#include "engine/render/Dissolve.h"

#include <algorithm>

namespace engine
{

void Dissolve::SetProgress(float progress)
{
    _look.progress = progress == progress ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
}

void Dissolve::SetCellPixels(float pixels)
{
    _look.cellPixels = pixels >= 1.0f ? pixels : 1.0f;
}

void Dissolve::SetEdge(Color color, float width)
{
    _look.edgeColor = color;
    _look.edgeWidth = std::max(width, 0.0f);
}

} // namespace engine
