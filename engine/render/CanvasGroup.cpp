#include "engine/render/CanvasGroup.h"

#include <algorithm>

namespace engine
{

void CanvasGroup::SetAlpha(float alpha)
{
    // NaN would poison every colour below; treat it as invisible.
    _alpha = alpha == alpha ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

} // namespace engine
