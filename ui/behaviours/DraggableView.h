#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

// Lets the pointer carry its object around: while dragged the object follows the pointer
// through the main camera, and pointer hits pass through it to whatever lies below, so that
// a drop target can tell it is under the dragged object. It tells the object's components by
// the messages "Dragged" and "Dropped"; the object carries a canvas group, which is added when
// it has none.
class DraggableView : public engine::Component,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler
{
public:
    // Depth in front of the camera at which the pointer is taken into the world.
    static constexpr float POINTER_DEPTH = 10.0f;

    void OnDrag(const engine::PointerEventData& event) override;
    void OnDrag();
    void OnEndDrag(const engine::PointerEventData& event) override;
    void EndDrag();
    bool IsDragging() const { return _isDragging; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetBlocksPointer(bool blocks);

    // Where the pointer was last seen dragging, in screen pixels.
    engine::Vec2 _pointer;
    bool _isDragging = false;
};

} // namespace game
