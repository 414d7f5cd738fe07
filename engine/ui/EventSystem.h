#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Raycaster.h"

#include <vector>

namespace engine
{

class Component;
class Pointer;
class RenderSystem;
class SceneObject;

// Turns the pointer's changes into pointer events on scene objects, once a frame before the
// updates. For each change it finds the front-most hit through what is drawn, then:
// - down: the selection moves to the hit's select handler (or to none), the press goes to the
//   first down handler up from the hit;
// - moving: enter and exit as the pointer comes over and leaves objects (the mouse while it
//   hovers, a finger while it is down); a pressed pointer that travels the drag threshold
//   begins a drag on the first drag handler up from where it was pressed, then drags it;
// - up: up to the pressed object, a click when it comes up over the object it went down on,
//   end-drag after a drag; a finger then leaves whatever it was over;
// - the mouse wheel: a scroll to the first scroll handler up from what the mouse is over.
// A handler that throws is logged and the others still run. The engine owns it.
class EventSystem
{
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    EventSystem(RenderSystem& render, Pointer& pointer);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void Process();

    SceneObject* Selected() const;
    // Deselects the old object and selects the new one (none: just deselect).
    void SetSelected(SceneObject* object);

    // Pixels a pressed pointer must move before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    Raycaster& GetRaycaster() { return _raycaster; }
    // What a pointer is over, as last processed; none for an unknown pointer.
    SceneObject* HoveredObject(int pointerId) const;

private:
    struct PointerState
    {
        PointerEventData data;
        bool isPressed = false;
    };
    struct Hit
    {
        Handle<SceneObject> object;
        Handle<Camera> camera;
    };

    PointerState& StateFor(int pointerId);
    Hit HitAt(Vec2 position);
    void Press(PointerState& state, Vec2 position);
    void Move(PointerState& state, Vec2 position);
    void Release(PointerState& state, Vec2 position, bool isCancelled);
    void Hover(PointerState& state, const Hit& hit);
    void Forget(int pointerId);

    // Calls the handler on every enabled component of the object that implements it; returns
    // whether there was any.
    template <class Handler, class Call> bool Execute(SceneObject* object, Call call);
    // The first object from this one upwards with an enabled component implementing Handler.
    template <class Handler> static SceneObject* FindHandler(SceneObject* object);

    Pointer& _pointer;
    Raycaster _raycaster;
    std::vector<PointerState> _pointers;
    // Handlers found for one Execute, as a stack: a handler may dispatch again.
    std::vector<Handle<Component>> _handlers;
    Handle<SceneObject> _selected;
    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
};

} // namespace engine
