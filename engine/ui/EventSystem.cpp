/*
 * Drains the frame's queued pointer changes in order and turns them into handler calls on scene
 * objects. Process passes them to Press, Move and Release, which raycast at the pointer's
 * position, pick receivers by climbing the parents with FindHandler, and deliver through Execute.
 * The targets a press finds are kept in the pointer's PointerState, so later drags and the release
 * go to the objects chosen then. Handlers run in the middle of these steps and may destroy
 * objects, change the selection or dispatch again, so targets are held through handles and read
 * anew after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

#include <cmath>
#include <exception>
#include <string>

namespace engine
{
namespace
{

void ReportHandlerFailure(const Component& handler, const char* what)
{
    Log::Error("A pointer event handler on '" + handler.Object().Name() + "' failed: " + what);
}

float Distance(Vec2 a, Vec2 b)
{
    const Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

EventSystem::EventSystem(RenderSystem& render, Pointer& pointer)
    : _pointer(pointer), _raycaster(render)
{
}

EventSystem::~EventSystem() = default;

// The search starts at the object itself, and null gives null. A disabled handler doesn't count:
// an object with no other is passed over and its parents are tried.
template <class Handler> SceneObject* EventSystem::FindHandler(SceneObject* object)
{
    for (; object != nullptr; object = object->Parent())
    {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        {
            Component& component = object->ComponentAt(i);
            if (dynamic_cast<Handler*>(&component) != nullptr && component.IsActiveAndEnabled())
            {
                return object;
            }
        }
    }
    return nullptr;
}

// Handlers are gathered first and called afterwards, because a call may add, remove or disable
// components on the object. The result says that handlers were found, even if they were gone or
// disabled by their turn.
template <class Handler, class Call> bool EventSystem::Execute(SceneObject* object, Call call)
{
    if (object == nullptr)
    {
        return false;
    }
    // This call's part of the stack starts here. With two handlers at 0 and 1, a dispatch from
    // inside one of them pushes from 2 and shrinks back to 2, leaving the outer range as it was.
    const std::size_t first = _handlers.size();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
    {
        Component& component = object->ComponentAt(i);
        if (dynamic_cast<Handler*>(&component) != nullptr && component.IsActiveAndEnabled())
        {
            _handlers.emplace_back(component);
        }
    }
    const std::size_t end = _handlers.size();
    // Indices, not iterators: a handler may dispatch again and grow the stack.
    for (std::size_t i = first; i < end; ++i)
    {
        // An earlier handler in this loop may have destroyed or disabled this one, so it is
        // checked again right before its call.
        Component* component = _handlers[i].Get();
        if (component == nullptr || !component->IsActiveAndEnabled())
        {
            continue;
        }
        try
        {
            call(*dynamic_cast<Handler*>(component));
        }
        catch (const std::exception& error)
        {
            ReportHandlerFailure(*component, error.what());
        }
        catch (...)
        {
            ReportHandlerFailure(*component, "an unknown exception");
        }
    }
    _handlers.resize(first);
    return end > first;
}

void EventSystem::Process()
{
    const auto inputs = _pointer.Inputs();
    bool isMouseHandled = false;
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const PointerInput& input = inputs[i];
        // Only the last of a run of moves matters; each one costs a walk of the scene.
        if (input.action == PointerAction::Move && i + 1 < inputs.size() &&
            inputs[i + 1].action == PointerAction::Move &&
            inputs[i + 1].pointerId == input.pointerId)
        {
            // The skipped step still counts in the delta, which is measured from the last
            // processed position: from x 0, moves to 5 and then 9 give one delta of 9.
            continue;
        }
        isMouseHandled = isMouseHandled || input.pointerId == Pointer::MOUSE_ID;
        // Looked up again for each input, since adding or forgetting a pointer can move the states
        // in the vector.
        PointerState& state = StateFor(input.pointerId);
        switch (input.action)
        {
        case PointerAction::Down:
            Press(state, input.position);
            break;
        case PointerAction::Move:
            Move(state, input.position);
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            Release(state, input.position, input.action == PointerAction::Cancel);
            if (input.pointerId != Pointer::MOUSE_ID)
            {
                // Must follow Release, which still works on the state and sends the exits. The
                // same finger id starts with a fresh state next time.
                Forget(input.pointerId);
            }
            break;
        }
    }
    // Things move under a resting mouse too.
    if (_pointer.HasMouse() && !isMouseHandled)
    {
        PointerState& mouse = StateFor(Pointer::MOUSE_ID);
        Hover(mouse, HitAt(mouse.data.position));
    }
    const Vec2 wheel = _pointer.MouseScrollDelta();
    if (_pointer.HasMouse() && (wheel.x != 0.0f || wheel.y != 0.0f))
    {
        PointerState& mouse = StateFor(Pointer::MOUSE_ID);
        mouse.data.position = _pointer.MousePosition();
        const Hit hit = HitAt(mouse.data.position);
        // A copy, so that the wheel's delta doesn't stay in the mouse's state and show up in later
        // events.
        PointerEventData data = mouse.data;
        data.scrollDelta = wheel;
        data.enterEventCamera = hit.camera;
        Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit.object.Get()),
                                [&data](IScrollHandler& handler) { handler.OnScroll(data); });
    }
}

SceneObject* EventSystem::Selected() const
{
    return _selected.Get();
}

void EventSystem::SetSelected(SceneObject* object)
{
    SceneObject* old = _selected.Get();
    if (old == object)
    {
        return;
    }
    // Held as a handle because a deselect handler may destroy the object; the selection then ends
    // up as none.
    const Handle<SceneObject> next(object);
    // Cleared before the handlers run, so one that asks for Selected sees none, and one that calls
    // SetSelected(nullptr) returns at once instead of deselecting the old object twice.
    _selected = nullptr;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // A deselect handler may have picked something else; the newest choice stands.
    if (_selected)
    {
        return;
    }
    _selected = next;
    Execute<ISelectHandler>(next.Get(), [](ISelectHandler& handler) { handler.OnSelect(); });
}

// Doesn't go through StateFor, which would add a state for an unknown id.
SceneObject* EventSystem::HoveredObject(int pointerId) const
{
    for (const PointerState& state : _pointers)
    {
        if (state.data.pointerId == pointerId)
        {
            return state.data.pointerEnter.Get();
        }
    }
    return nullptr;
}

// The reference holds until _pointers gains or loses an entry.
EventSystem::PointerState& EventSystem::StateFor(int pointerId)
{
    for (PointerState& state : _pointers)
    {
        if (state.data.pointerId == pointerId)
        {
            return state;
        }
    }
    PointerState& added = _pointers.emplace_back();
    added.data.pointerId = pointerId;
    return added;
}

void EventSystem::Forget(int pointerId)
{
    std::erase_if(_pointers, [pointerId](const PointerState& state)
                  { return state.data.pointerId == pointerId; });
}

EventSystem::Hit EventSystem::HitAt(Vec2 position)
{
    const auto result = _raycaster.Raycast(position);
    if (!result)
    {
        return {};
    }
    return {Handle<SceneObject>(result->object), Handle<Camera>(result->camera)};
}

// The click and drag targets are settled before the selection changes, so a select or deselect
// handler that rearranges the scene doesn't alter which objects they are.
void EventSystem::Press(PointerState& state, Vec2 position)
{
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    const Hit hit = HitAt(position);
    Hover(state, hit);

    data.isEligibleForClick = true;
    data.isDragging = false;
    data.pressEventCamera = hit.camera;
    data.rawPointerPress = hit.object;
    data.pointerClick = FindHandler<IPointerClickHandler>(hit.object.Get());
    data.pointerDrag = FindHandler<IDragHandler>(hit.object.Get());
    state.isPressed = true;

    SetSelected(FindHandler<ISelectHandler>(hit.object.Get()));

    SceneObject* pressed = FindHandler<IPointerDownHandler>(hit.object.Get());
    if (pressed != nullptr)
    {
        data.pointerPress = pressed;
        Execute<IPointerDownHandler>(pressed, [&data](IPointerDownHandler& handler)
                                     { handler.OnPointerDown(data); });
    }
    else
    {
        // With no down handler, the click handler's object stands in as the pressed one: it gets
        // the up if it handles it, and Move can compare it with the drag target.
        data.pointerPress = data.pointerClick;
    }
}

void EventSystem::Move(PointerState& state, Vec2 position)
{
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    // A finger only points at something while it is down.
    if (state.isPressed || data.pointerId == Pointer::MOUSE_ID)
    {
        Hover(state, HitAt(position));
    }
    if (!state.isPressed || !data.pointerDrag)
    {
        return;
    }
    // Measured in a straight line from the press, not along the path. With the threshold at 10, a
    // press at (100, 100) moved to (106, 108) is exactly 10 away and begins the drag; OnDrag
    // follows in the same call.
    if (!data.isDragging && Distance(position, data.pressPosition) >= _dragThreshold)
    {
        data.isDragging = true;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&data](IBeginDragHandler& handler)
                                   { handler.OnBeginDrag(data); });
        // An object that is both pressed and dragged keeps its claim to a click, so it can get one
        // after a drag if released over itself.
        if (data.pointerPress != data.pointerDrag)
        {
            // The drag takes the pointer from what was pressed: it hears the pointer go up and
            // gets no click.
            SceneObject* pressed = data.pointerPress.Get();
            // Cleared before the call, so that Release finds no pressed object and doesn't send a
            // second up.
            data.pointerPress = nullptr;
            data.isEligibleForClick = false;
            Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler)
                                       { handler.OnPointerUp(data); });
        }
    }
    if (data.isDragging)
    {
        Execute<IDragHandler>(data.pointerDrag.Get(),
                              [&data](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

// The order is up, click, end of drag, then hover. The targets and isDragging are reset after the
// first three, so a click handler can still read from the data that a drag was under way.
void EventSystem::Release(PointerState& state, Vec2 position, bool isCancelled)
{
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    if (!state.isPressed)
    {
        return;
    }
    state.isPressed = false;

    Execute<IPointerUpHandler>(data.pointerPress.Get(),
                               [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Cast after the up handlers, so the click test sees the scene as they left it. The test
    // compares click handlers, not raw hits: pressing a button's label and releasing on its
    // background still clicks the button.
    const Hit hit = HitAt(position);
    if (!isCancelled && data.isEligibleForClick && data.pointerClick &&
        data.pointerClick.Get() == FindHandler<IPointerClickHandler>(hit.object.Get()))
    {
        Execute<IPointerClickHandler>(data.pointerClick.Get(),
                                      [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.isDragging)
    {
        Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                 [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.isDragging = false;
    data.isEligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
    data.pressEventCamera = nullptr;
    // The empty hit makes a finger leave everything up to the root, while the mouse goes on
    // hovering what is under it.
    Hover(state, data.pointerId == Pointer::MOUSE_ID ? hit : Hit{});
}

// Both walks go from the inner object outwards and stop below the nearest shared ancestor. Going
// from A to B inside one panel, A hears exit and B hears enter; going from the panel to A, just A
// hears enter.
void EventSystem::Hover(PointerState& state, const Hit& hit)
{
    PointerEventData& data = state.data;
    SceneObject* old = data.pointerEnter.Get();
    SceneObject* next = hit.object.Get();
    data.enterEventCamera = hit.camera;
    if (old == next)
    {
        return;
    }
    // Objects both are inside of hear nothing: the pointer is still over them.
    SceneObject* common = nullptr;
    for (SceneObject* a = old; a != nullptr && common == nullptr; a = a->Parent())
    {
        for (SceneObject* b = next; b != nullptr; b = b->Parent())
        {
            if (a == b)
            {
                common = a;
                break;
            }
        }
    }
    const Handle<SceneObject> commonHandle(common);
    const Handle<SceneObject> nextHandle(next);
    // Set before the calls, so a handler that asks for HoveredObject gets the new object.
    data.pointerEnter = next;
    for (Handle<SceneObject> at(old); at && at.Get() != commonHandle.Get();)
    {
        SceneObject* leaving = at.Get();
        Execute<IPointerExitHandler>(leaving, [&data](IPointerExitHandler& handler)
                                     { handler.OnPointerExit(data); });
        // The parent is read after the call; if the handler destroyed the object, the handle is
        // empty and the walk ends.
        at = at ? Handle<SceneObject>(at->Parent()) : Handle<SceneObject>();
    }
    for (Handle<SceneObject> at = nextHandle; at && at.Get() != commonHandle.Get();)
    {
        Execute<IPointerEnterHandler>(at.Get(), [&data](IPointerEnterHandler& handler)
                                      { handler.OnPointerEnter(data); });
        at = at ? Handle<SceneObject>(at->Parent()) : Handle<SceneObject>();
    }
}

} // namespace engine
