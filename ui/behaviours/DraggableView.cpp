#include "ui/behaviours/DraggableView.h"

#include "core/CameraUtil.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"

namespace game
{

void DraggableView::OnCreate()
{
    if (Object().GetComponent<engine::CanvasGroup>() == nullptr)
    {
        Object().AddComponent<engine::CanvasGroup>();
    }
}

void DraggableView::OnDrag(const engine::PointerEventData& event)
{
    _pointer = event.position;
    OnDrag();
}

void DraggableView::OnDrag()
{
    _isDragging = true;
    SetBlocksPointer(false);
    Object().SendMessage("Dragged");
}

void DraggableView::OnEndDrag(const engine::PointerEventData& /*event*/)
{
    EndDrag();
}

void DraggableView::EndDrag()
{
    _isDragging = false;
    SetBlocksPointer(true);
    Object().SendMessage("Dropped");
}

void DraggableView::OnUpdate()
{
    if (!_isDragging)
    {
        return;
    }
    if (const engine::Camera* camera = CameraUtil::MainCamera(); camera != nullptr)
    {
        GetTransform().SetPosition(
            camera->ScreenToWorldPoint({_pointer.x, _pointer.y, POINTER_DEPTH}));
    }
}

void DraggableView::SetBlocksPointer(bool blocks)
{
    if (auto* group = Object().GetComponent<engine::CanvasGroup>(); group != nullptr)
    {
        group->SetBlocksRaycasts(blocks);
    }
}

} // namespace game
