#include "engine/render/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"

namespace engine
{

RectTransform& Graphic::GetRectTransform()
{
    if (auto* rect = Object().GetComponent<RectTransform>())
    {
        return *rect;
    }
    return Object().AddComponent<RectTransform>();
}

bool Graphic::HitTest(const Rect& rect, Vec2 localPoint) const
{
    return rect.Contains(localPoint);
}

void Graphic::OnCreate()
{
    GetRectTransform();
}

} // namespace engine
