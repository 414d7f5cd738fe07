#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

namespace game
{

// Put on the object the camera should watch: once it grabs the focus the main camera slides
// onto the object in half a second and from then on stays over it, at the camera's rest depth,
// until the component is removed; the camera then stays where it is.
class CameraTarget final : public engine::Component
{
public:
    static constexpr double FOCUS_SECONDS = 0.5;

    // Where the camera may stand for a wanted point: the map keeps its edges out of the view.
    using Bounds = std::function<engine::Vec2(engine::Vec2 wanted)>;

    // Starts the slide onto the object, with its sound.
    void GrabFocus(Bounds bounds = {});
    // The camera has arrived and follows the object.
    bool HasFocus() const { return _hasFocus; }

protected:
    // After every update, so that the camera stands over where the object was moved this frame.
    void OnLateUpdate() override;

private:
    Bounds _bounds;
    engine::Vec3 _from{};
    double _time = 0.0;
    bool _isGrabbing = false;
    bool _hasFocus = false;
};

} // namespace game
