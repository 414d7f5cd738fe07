#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine
{

class Camera;
class SceneObject;

// What the event system knows about one pointer (the mouse or a finger) when it calls a
// handler. Positions are screen pixels from the bottom-left corner.
struct PointerEventData
{
    int pointerId = 0;
    Vec2 position;
    // How far the pointer moved since the last event.
    Vec2 delta;
    Vec2 pressPosition;
    // The object the pointer is over, as the front-most hit.
    Handle<SceneObject> pointerEnter;
    // The object that took the press (the first with a down handler, else a click handler,
    // from the hit object upwards); none once a drag took the pointer away from it.
    Handle<SceneObject> pointerPress;
    // The object hit by the press, whether or not it handles anything.
    Handle<SceneObject> rawPointerPress;
    // The object that will get the click if the pointer comes up over it.
    Handle<SceneObject> pointerClick;
    // The object that gets the drag events.
    Handle<SceneObject> pointerDrag;
    // The camera the pressed object is seen through; none on a screen-space canvas.
    Handle<Camera> pressEventCamera;
    // The camera the object under the pointer is seen through.
    Handle<Camera> enterEventCamera;
    // How far the mouse wheel turned, in notches (scroll events only): y up and x right.
    Vec2 scrollDelta;
    bool isDragging = false;
    // A drag that took the pointer from the pressed object cancels the click.
    bool isEligibleForClick = false;
};

// A component receives a pointer event by implementing the handler for it. Events go to every
// enabled handler component of the chosen object; the object is found by going up from the
// front-most hit to the first that has a handler, so a child picture passes clicks to the
// button it belongs to.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is when it comes up.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and a release over the same object, not cancelled by a drag.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// The pointer came over the object or one of its descendants (each object up to the nearest
// ancestor it shares with the previous target hears it).
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// A drag begins once a pressed pointer has moved the drag threshold from where it went down.
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

// The object with a drag handler is the one that gets begin-drag, drag and end-drag.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// The mouse wheel turned over the object: the first with a scroll handler up from the hit.
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

// The event system selects the first object with a select handler up from a press (input
// fields take the keyboard focus that way), and deselects it when a press lands elsewhere.
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace engine
