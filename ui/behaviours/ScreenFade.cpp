#include "ui/behaviours/ScreenFade.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace game
{

ScreenFade::ScreenFade() = default;

ScreenFade::~ScreenFade() = default;

void ScreenFade::OnUpdate()
{
    const float t = static_cast<float>(GetTime().DeltaTime());
    _alpha = std::clamp(_alpha - FadeSpeed * static_cast<float>(_fadeDir) * t, 0.0f, 1.0f);
    engine::Image& overlay = Overlay();
    const engine::Texture* texture = FadeTexture.Get();
    if (texture != _spriteTexture.Get())
    {
        _sprite = texture != nullptr ? engine::Sprite::FromTexture(*texture) : nullptr;
        _spriteTexture = FadeTexture;
    }
    overlay.SetSprite(_sprite.get());
    overlay.SetColor(FadeColor.WithAlpha(_alpha));
    if (auto* canvas = overlay.Object().Parent()->GetComponent<engine::Canvas>(); canvas != nullptr)
    {
        canvas->SetSortingOrder(-drawDepth);
    }
}

void ScreenFade::OnDestroy()
{
    // The overlay must not outlive the sprite it shows.
    if (engine::Image* overlay = _overlay.Get(); overlay != nullptr)
    {
        overlay->SetSprite(nullptr);
    }
}

engine::Image& ScreenFade::Overlay()
{
    if (engine::Image* overlay = _overlay.Get(); overlay != nullptr)
    {
        return *overlay;
    }
    engine::SceneObject& canvasObject = Scenes().CreateObject("ScreenFade", Object());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpace);
    engine::SceneObject& imageObject = Scenes().CreateObject("Overlay", canvasObject);
    auto& image = imageObject.AddComponent<engine::Image>();
    // Only covers the screen; taps still reach what lies under it.
    image.SetRaycastTarget(false);
    engine::RectTransform& rect = image.GetRectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    _overlay = engine::Handle<engine::Image>(image);
    return image;
}

} // namespace game
