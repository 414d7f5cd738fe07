#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

enum class TouchPhase : std::uint8_t
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on the screen, as it is this frame. Positions are screen pixels from the
// bottom-left corner.
struct Touch
{
    int fingerId = 0;
    Vec2 position;
    // How far it moved this frame.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction : std::uint8_t
{
    Down,
    Move,
    Up,
    // The system took the touch away (a gesture, a call); no click follows.
    Cancel,
};

// One change of a pointer, in the order they arrived this frame.
struct PointerInput
{
    int pointerId = 0;
    PointerAction action = PointerAction::Move;
    Vec2 position;
};

// The mouse and the touches, fed by the backend as events arrive and read by the event system
// and by code that polls touches. The frame loop calls BeginFrame before polling events, so
// "this frame" covers exactly one frame's events; tests feed it the same way. Only the
// primary mouse button counts as a pointer press.
//
// A touch that begins and ends within one frame shows as Began in that frame and as Ended in
// the next, so code that polls the phases sees both; its inputs arrive at once.
class Pointer
{
public:
    // The pointer id of the mouse; touches use their finger ids.
    static constexpr int MOUSE_ID = -1;

    void BeginFrame();

    void MoveMouse(Vec2 position);
    // At the mouse's current position.
    void PressMouse();
    void ReleaseMouse();
    // Whether a mouse has shown itself at all; the event system only tracks hovering then.
    bool HasMouse() const { return _hasMouse; }
    Vec2 MousePosition() const { return _mousePosition; }
    bool IsMouseHeld() const { return _isMouseHeld; }
    bool WasMousePressedThisFrame() const { return _wasMousePressed; }
    bool WasMouseReleasedThisFrame() const { return _wasMouseReleased; }
    // The mouse wheel turned by this much this frame, in notches: y up and x right positive.
    void ScrollMouse(Vec2 notches);
    Vec2 MouseScrollDelta() const { return _scrollDelta; }

    // Changes for a finger that is not down (or already down, for BeginTouch) are ignored.
    void BeginTouch(int fingerId, Vec2 position);
    void MoveTouch(int fingerId, Vec2 position);
    void EndTouch(int fingerId, Vec2 position);
    void CancelTouch(int fingerId);
    // The touches of this frame, ended ones included until the next frame.
    std::span<const Touch> Touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;

    std::span<const PointerInput> Inputs() const { return _inputs; }

private:
    // Index of a finger that has not ended yet, or -1.
    int FindLive(int fingerId) const;
    void Finish(int fingerId, Vec2 position, TouchPhase phase, PointerAction action);

    bool _hasMouse = false;
    Vec2 _mousePosition;
    bool _isMouseHeld = false;
    bool _wasMousePressed = false;
    bool _wasMouseReleased = false;
    Vec2 _scrollDelta;
    std::vector<Touch> _touches;
    // Beside each touch: the phase it moves to at the next frame when it ended in the frame it
    // began, else Began (nothing pending).
    std::vector<TouchPhase> _pendingPhases;
    std::vector<PointerInput> _inputs;
};

} // namespace engine
