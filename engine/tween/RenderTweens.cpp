#include "engine/tween/RenderTweens.h"

#include "engine/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

#include <memory>

namespace engine
{
namespace
{

template <class C, class T> using ComponentGetter = T (*)(const C&);
template <class C, class T> using ComponentSetter = void (*)(C&, T);

// A value tween whose getter and setter capture only the component's handle.
template <class C, class T, ComponentGetter<C, T> Get, ComponentSetter<C, T> Set>
Tween& Drive(Tweens& tweens, C& component, T end, double duration)
{
    const Handle<C> handle(component);
    auto getter = [handle]() -> T
    {
        const C* found = handle.Get();
        return found != nullptr ? Get(*found) : detail::TweenZero<T>();
    };
    auto setter = [handle](T value)
    {
        if (C* found = handle.Get())
        {
            Set(*found, value);
        }
    };
    return tweens.Add(std::make_unique<ValueTween<T>>(getter, setter, end, duration))
        .SetTarget(component);
}

template <class C> Color ColorOf(const C& c)
{
    return c.GetColor();
}
template <class C> void SetColorOf(C& c, Color color)
{
    c.SetColor(color);
}
template <class C> float AlphaOf(const C& c)
{
    return c.GetColor().a;
}
template <class C> void SetAlphaOf(C& c, float alpha)
{
    c.SetColor(c.GetColor().WithAlpha(alpha));
}

float GroupAlpha(const CanvasGroup& group)
{
    return group.Alpha();
}
void SetGroupAlpha(CanvasGroup& group, float alpha)
{
    group.SetAlpha(alpha);
}
float Fill(const Image& image)
{
    return image.FillAmount();
}
void SetFill(Image& image, float amount)
{
    image.SetFillAmount(amount);
}
float DissolveProgress(const Dissolve& dissolve)
{
    return dissolve.Progress();
}
void SetDissolveProgress(Dissolve& dissolve, float progress)
{
    dissolve.SetProgress(progress);
}

Vec2 Anchored(const RectTransform& rect)
{
    return rect.AnchoredPosition();
}
void SetAnchored(RectTransform& rect, Vec2 position)
{
    rect.SetAnchoredPosition(position);
}
float AnchoredX(const RectTransform& rect)
{
    return rect.AnchoredPosition().x;
}
void SetAnchoredX(RectTransform& rect, float x)
{
    rect.SetAnchoredPositionX(x);
}
float AnchoredY(const RectTransform& rect)
{
    return rect.AnchoredPosition().y;
}
void SetAnchoredY(RectTransform& rect, float y)
{
    rect.SetAnchoredPositionY(y);
}
Vec2 SizeDelta(const RectTransform& rect)
{
    return rect.SizeDelta();
}
void SetSizeDelta(RectTransform& rect, Vec2 size)
{
    rect.SetSizeDelta(size);
}

float OrthographicSize(const Camera& camera)
{
    return camera.OrthographicSize();
}
void SetOrthographicSize(Camera& camera, float size)
{
    camera.SetOrthographicSize(size);
}

} // namespace

Tween& ColorTo(Tweens& tweens, Graphic& graphic, Color color, double duration)
{
    return Drive<Graphic, Color, ColorOf<Graphic>, SetColorOf<Graphic>>(tweens, graphic, color,
                                                                        duration);
}

Tween& FadeTo(Tweens& tweens, Graphic& graphic, float alpha, double duration)
{
    return Drive<Graphic, float, AlphaOf<Graphic>, SetAlphaOf<Graphic>>(tweens, graphic, alpha,
                                                                        duration);
}

Tween& ColorTo(Tweens& tweens, SpriteRenderer& renderer, Color color, double duration)
{
    return Drive<SpriteRenderer, Color, ColorOf<SpriteRenderer>, SetColorOf<SpriteRenderer>>(
        tweens, renderer, color, duration);
}

Tween& FadeTo(Tweens& tweens, SpriteRenderer& renderer, float alpha, double duration)
{
    return Drive<SpriteRenderer, float, AlphaOf<SpriteRenderer>, SetAlphaOf<SpriteRenderer>>(
        tweens, renderer, alpha, duration);
}

Tween& FadeTo(Tweens& tweens, CanvasGroup& group, float alpha, double duration)
{
    return Drive<CanvasGroup, float, GroupAlpha, SetGroupAlpha>(tweens, group, alpha, duration);
}

Tween& FillTo(Tweens& tweens, Image& image, float amount, double duration)
{
    return Drive<Image, float, Fill, SetFill>(tweens, image, amount, duration);
}

Tween& DissolveTo(Tweens& tweens, Dissolve& dissolve, float progress, double duration)
{
    return Drive<Dissolve, float, DissolveProgress, SetDissolveProgress>(tweens, dissolve, progress,
                                                                         duration);
}

Tween& AnchorMoveTo(Tweens& tweens, RectTransform& rect, Vec2 position, double duration)
{
    return Drive<RectTransform, Vec2, Anchored, SetAnchored>(tweens, rect, position, duration);
}

Tween& AnchorMoveXTo(Tweens& tweens, RectTransform& rect, float x, double duration)
{
    return Drive<RectTransform, float, AnchoredX, SetAnchoredX>(tweens, rect, x, duration);
}

Tween& AnchorMoveYTo(Tweens& tweens, RectTransform& rect, float y, double duration)
{
    return Drive<RectTransform, float, AnchoredY, SetAnchoredY>(tweens, rect, y, duration);
}

Tween& SizeDeltaTo(Tweens& tweens, RectTransform& rect, Vec2 sizeDelta, double duration)
{
    return Drive<RectTransform, Vec2, SizeDelta, SetSizeDelta>(tweens, rect, sizeDelta, duration);
}

Tween& OrthographicSizeTo(Tweens& tweens, Camera& camera, float size, double duration)
{
    return Drive<Camera, float, OrthographicSize, SetOrthographicSize>(tweens, camera, size,
                                                                       duration);
}

Tween& ShakeCamera(Tweens& tweens, Camera& camera, double duration, float strength, int vibrato,
                   float randomness, bool fadeOut)
{
    return ShakePosition(tweens, camera.Object(), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(camera);
}

} // namespace engine
