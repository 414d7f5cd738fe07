#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine
{

class Texture;

// An orthographic camera. It sits at its object's position and looks along its object's +z
// (into the screen); the orthographic size is half the height of its view in world units, so
// at size 540 on a 1080-pixel-high screen one unit is one pixel. A camera draws every sprite
// and world-space canvas; with a target texture (a render target) it draws into that texture,
// before the screen is drawn, instead of onto the screen. Screen points are in pixels from the
// bottom-left corner, y up; their z is the distance in front of the camera.
class Camera final : public Component
{
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Cameras drawing to the same target draw in order of depth, lowest first.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    // None: the screen. A texture that is not a render target is refused and logged.
    const Texture* TargetTexture() const;
    void SetTargetTexture(const Texture* target);
    // What a target texture is cleared to before the camera draws into it.
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // The size of what the camera draws into: its target texture's, else the screen's.
    Vec2 PixelSize() const;
    // Pixels per world unit at the current size.
    float PixelsPerUnit() const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // The direction the camera looks in, in world space.
    Vec3 Forward() const;
    // World space to target pixels (z: the distance in front of the camera).
    Affine WorldToTarget() const;

protected:
    void OnEnable() override;

private:
    // The camera's own space, without any scale of its object.
    Affine ViewToWorld() const;

    float _orthographicSize = 540.0f;
    int _depth = 0;
    Handle<const Texture> _target;
    Color _background = Color::Clear();
};

} // namespace engine
