#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <memory>

namespace engine
{
class Image;
class Sprite;
class Texture;
} // namespace engine

namespace game
{

// Covers the whole screen with a tinted texture that grows from clear to opaque at FadeSpeed
// per second, over everything else. The fade only ever darkens: nothing turns it back. The
// overlay is a screen-space canvas of its own under the component's object, drawn above the
// canvases of lower order (the order is minus the draw depth, so -500 draws above nearly all).
class ScreenFade : public engine::Component
{
public:
    ScreenFade();
    ~ScreenFade() override;

    // Settings. Without a texture the overlay is the plain colour.
    engine::Handle<const engine::Texture> FadeTexture;
    float FadeSpeed = 0.2f;
    engine::Color FadeColor = engine::Color::Black();
    int drawDepth = -500;

    float Alpha() const { return _alpha; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Image& Overlay();

    float _alpha = 0.0f;
    int _fadeDir = -1;
    engine::Handle<engine::Image> _overlay;
    engine::Handle<const engine::Texture> _spriteTexture;
    std::unique_ptr<engine::Sprite> _sprite;
};

} // namespace game
