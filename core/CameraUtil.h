#pragma once

#include "engine/Math.h"

namespace engine
{
class Camera;
}

namespace game
{

// Operations on the game scene's main camera: the shake that a heavy blow gives the screen,
// and where the camera stands.
class CameraUtil
{
public:
    // Where the main camera is put back after every shake.
    static constexpr engine::Vec3 REST_POSITION{0.0f, 0.0f, -900.0f};

    // The camera the game scene is seen through, or none.
    static engine::Camera* MainCamera();
    // Shakes the main camera for 0.7 s and then puts it at the rest position, wherever it
    // stood before. Nothing without a camera.
    static void PunchCamera();
    // (camera world x, camera world y, 0); the origin without a camera.
    static engine::Vec3 MainCameraPosition2D();
};

} // namespace game
