#pragma once

#include "core/CameraUtil.h"
#include "engine/tween/Tween.h"

namespace game
{

// The camera resets of the narrator's sequences and of the screens that swing the camera away
// from its home.
class VelkinCameraUtil : public CameraUtil
{
public:
    static constexpr double RESET_SECONDS = 0.5;

    // Tweens the main camera's size back to the standard size; none without a camera.
    static engine::TweenHandle ResetZoom();
    // Tweens the main camera home (keeping its z) and its size back to the standard size, both
    // over the same half second; hands back the zoom, none without a camera.
    static engine::TweenHandle ResetView();
};

} // namespace game
