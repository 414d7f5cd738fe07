#include "engine/render/LayoutGroup.h"

#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"

namespace engine
{
namespace
{

// The share of the spare room that goes before the row or column, per axis.
float HorizontalShare(ChildAlignment alignment)
{
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float VerticalShareFromTop(ChildAlignment alignment)
{
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

RectTransform* LaidOutRect(const SceneObject& child)
{
    return child.IsActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
}

} // namespace

void LayoutGroup::Arrange()
{
    if (const auto* own = Object().GetComponent<RectTransform>())
    {
        Arrange(own->GetRect());
    }
}

void LayoutGroup::OnCreate()
{
    if (Object().GetComponent<RectTransform>() == nullptr)
    {
        Object().AddComponent<RectTransform>();
    }
}

void LayoutGroup::Arrange(const Rect& ownRect)
{
    const SceneObject& object = Object();
    const bool isRow = _axis == Axis::Horizontal;
    float length = 0.0f;
    int count = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        if (const RectTransform* child = LaidOutRect(object.Child(i)))
        {
            const Vec2 size = child->RectIn(ownRect).Size();
            length += isRow ? size.x : size.y;
            ++count;
        }
    }
    if (count == 0)
    {
        return;
    }
    length += _spacing * static_cast<float>(count - 1);

    // Offsets are measured right and down from the rectangle's top-left corner.
    const Vec2 room{ownRect.width - _padding.left - _padding.right,
                    ownRect.height - _padding.top - _padding.bottom};
    const float acrossShare =
        isRow ? VerticalShareFromTop(_alignment) : HorizontalShare(_alignment);
    const float alongShare = isRow ? HorizontalShare(_alignment) : VerticalShareFromTop(_alignment);
    float cursor = isRow ? _padding.left + (room.x - length) * alongShare
                         : _padding.top + (room.y - length) * alongShare;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        RectTransform* child = LaidOutRect(object.Child(i));
        if (child == nullptr)
        {
            continue;
        }
        const Vec2 size = child->RectIn(ownRect).Size();
        float right = 0.0f;
        float down = 0.0f;
        if (isRow)
        {
            right = cursor;
            down = _padding.top + (room.y - size.y) * acrossShare;
            cursor += size.x + _spacing;
        }
        else
        {
            down = cursor;
            right = _padding.left + (room.x - size.x) * acrossShare;
            cursor += size.y + _spacing;
        }
        const Vec2 pivot = child->Pivot();
        child->SetLayout({0.0f, 1.0f},
                         {right + pivot.x * size.x, -(down + (1.0f - pivot.y) * size.y)}, size,
                         ownRect);
    }
}

} // namespace engine
