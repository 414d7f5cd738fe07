/*
 * Records mouse and touch changes in two forms: a queue of inputs in order of arrival, and
 * per-frame state for code that polls. BeginFrame empties the queue and moves touch phases on,
 * while the mouse's position and held state carry over.
 */
#include "engine/ui/Pointer.h"

namespace engine
{

// Touches that showed as ended last frame are dropped here, and the rest are packed to the front.
// Both vectors must shrink in step, since they are matched by index.
void Pointer::BeginFrame()
{
    _inputs.clear();
    _scrollDelta = {};
    _wasMousePressed = false;
    _wasMouseReleased = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touches.size(); ++i)
    {
        Touch touch = _touches[i];
        const TouchPhase pending = _pendingPhases[i];
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        {
            continue;
        }
        touch.deltaPosition = {};
        // A tap within one frame has phase Began and pending Ended. This call makes it Ended with
        // nothing pending, and the next call drops it.
        touch.phase = pending != TouchPhase::Began ? pending : TouchPhase::Stationary;
        _touches[kept] = touch;
        _pendingPhases[kept] = TouchPhase::Began;
        ++kept;
    }
    _touches.resize(kept);
    _pendingPhases.resize(kept);
}

void Pointer::ScrollMouse(Vec2 notches)
{
    // Added up, as several wheel events may arrive in one frame.
    _scrollDelta = _scrollDelta + notches;
}

void Pointer::MoveMouse(Vec2 position)
{
    _hasMouse = true;
    if (position == _mousePosition)
    {
        return;
    }
    _mousePosition = position;
    _inputs.push_back({MOUSE_ID, PointerAction::Move, position});
}

void Pointer::PressMouse()
{
    _hasMouse = true;
    if (_isMouseHeld)
    {
        return;
    }
    _isMouseHeld = true;
    _wasMousePressed = true;
    _inputs.push_back({MOUSE_ID, PointerAction::Down, _mousePosition});
}

void Pointer::ReleaseMouse()
{
    if (!_isMouseHeld)
    {
        return;
    }
    _isMouseHeld = false;
    _wasMouseReleased = true;
    _inputs.push_back({MOUSE_ID, PointerAction::Up, _mousePosition});
}

void Pointer::BeginTouch(int fingerId, Vec2 position)
{
    // A finger with the mouse's id would share the mouse's state in the event system, so it is
    // refused.
    if (fingerId == MOUSE_ID || FindLive(fingerId) >= 0)
    {
        return;
    }
    _touches.push_back({fingerId, position, {}, TouchPhase::Began});
    _pendingPhases.push_back(TouchPhase::Began);
    _inputs.push_back({fingerId, PointerAction::Down, position});
}

void Pointer::MoveTouch(int fingerId, Vec2 position)
{
    const int at = FindLive(fingerId);
    // A pending end means the finger has already lifted this frame, though its phase still reads
    // Began.
    if (at < 0 || _pendingPhases[at] != TouchPhase::Began)
    {
        return;
    }
    Touch& touch = _touches[at];
    // Sums the frame's steps: moves from x 0 to 3 and then 5 leave a delta of 5.
    touch.deltaPosition = touch.deltaPosition + (position - touch.position);
    touch.position = position;
    if (touch.phase != TouchPhase::Began)
    {
        touch.phase = TouchPhase::Moved;
    }
    _inputs.push_back({fingerId, PointerAction::Move, position});
}

void Pointer::EndTouch(int fingerId, Vec2 position)
{
    Finish(fingerId, position, TouchPhase::Ended, PointerAction::Up);
}

void Pointer::CancelTouch(int fingerId)
{
    const int at = FindLive(fingerId);
    if (at >= 0)
    {
        // A cancel brings no position, so the last known one is used.
        Finish(fingerId, _touches[at].position, TouchPhase::Canceled, PointerAction::Cancel);
    }
}

const Touch* Pointer::FindTouch(int fingerId) const
{
    for (const Touch& touch : _touches)
    {
        if (touch.fingerId == fingerId)
        {
            return &touch;
        }
    }
    return nullptr;
}

// Skips ended touches, which stay listed until the next frame, so a finger that comes down again
// meanwhile gets a new entry.
int Pointer::FindLive(int fingerId) const
{
    for (std::size_t i = 0; i < _touches.size(); ++i)
    {
        const TouchPhase phase = _touches[i].phase;
        if (_touches[i].fingerId == fingerId && phase != TouchPhase::Ended &&
            phase != TouchPhase::Canceled)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Pointer::Finish(int fingerId, Vec2 position, TouchPhase phase, PointerAction action)
{
    const int at = FindLive(fingerId);
    if (at < 0 || _pendingPhases[at] != TouchPhase::Began)
    {
        return;
    }
    Touch& touch = _touches[at];
    touch.deltaPosition = touch.deltaPosition + (position - touch.position);
    touch.position = position;
    if (touch.phase == TouchPhase::Began)
    {
        // Keep Began visible this frame; the end shows next frame.
        _pendingPhases[at] = phase;
    }
    else
    {
        touch.phase = phase;
    }
    // Queued at once even when the phase is held back, so the event system handles the release
    // this frame.
    _inputs.push_back({fingerId, action, position});
}

} // namespace engine
