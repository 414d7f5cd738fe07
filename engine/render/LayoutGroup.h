#pragma once

#include "engine/render/Rect.h"
#include "engine/render/RenderComponent.h"

#include <cstdint>

namespace engine
{

// Space kept free inside a layout group's rectangle, in its units.
struct Padding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where a layout group puts its row or column when the children leave room over.
enum class ChildAlignment : std::uint8_t
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Lines up the active children of its object that have a RectTransform, in sibling order,
// each at its own size, with the spacing between them and the padding around: a row for the
// horizontal group, a column from the top for the vertical one. The children's anchors and
// positions become the group's to set. The render system arranges every group each frame
// before it draws, so a change of spacing or of a child's size shows in the same frame;
// Arrange does it at once for code that reads positions straight away.
class LayoutGroup : public RenderComponent
{
public:
    RenderRole Role() const final { return RenderRole::LayoutGroup; }

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    ChildAlignment GetChildAlignment() const { return _alignment; }
    void SetChildAlignment(ChildAlignment alignment) { _alignment = alignment; }

    void Arrange();

protected:
    enum class Axis
    {
        Horizontal,
        Vertical,
    };

    explicit LayoutGroup(Axis axis) : _axis(axis) {}

    void OnCreate() override;

private:
    friend class SceneCollector;

    // Places the children inside the group's own rectangle.
    void Arrange(const Rect& ownRect);

    Axis _axis;
    Padding _padding;
    float _spacing = 0.0f;
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

// Children side by side, left to right.
class HorizontalLayoutGroup final : public LayoutGroup
{
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

// Children one under another, top to bottom.
class VerticalLayoutGroup final : public LayoutGroup
{
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

} // namespace engine
