#pragma once

#include "engine/Math.h"

namespace engine
{

class Camera;
class CanvasGroup;
class Dissolve;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Tween;
class Tweens;

// Shortcuts that tween what the drawing layer shows: colours and alpha of graphics (images,
// text labels), sprite renderers and canvas groups, an image's fill, a user-interface
// rectangle's anchored position and size, and the camera. Each tween is aimed at its
// component: it ends silently when the component is destroyed, and Tweens::Kill and
// Tweens::Complete reach it through the component's object.

// Colour, or the alpha alone (keeping whatever colour the graphic has meanwhile).
Tween& ColorTo(Tweens& tweens, Graphic& graphic, Color color, double duration);
Tween& FadeTo(Tweens& tweens, Graphic& graphic, float alpha, double duration);
Tween& ColorTo(Tweens& tweens, SpriteRenderer& renderer, Color color, double duration);
Tween& FadeTo(Tweens& tweens, SpriteRenderer& renderer, float alpha, double duration);
Tween& FadeTo(Tweens& tweens, CanvasGroup& group, float alpha, double duration);
Tween& FillTo(Tweens& tweens, Image& image, float amount, double duration);
Tween& DissolveTo(Tweens& tweens, Dissolve& dissolve, float progress, double duration);

Tween& AnchorMoveTo(Tweens& tweens, RectTransform& rect, Vec2 position, double duration);
Tween& AnchorMoveXTo(Tweens& tweens, RectTransform& rect, float x, double duration);
Tween& AnchorMoveYTo(Tweens& tweens, RectTransform& rect, float y, double duration);
Tween& SizeDeltaTo(Tweens& tweens, RectTransform& rect, Vec2 sizeDelta, double duration);

Tween& OrthographicSizeTo(Tweens& tweens, Camera& camera, float size, double duration);
// Shakes the camera's object in the plane of the screen and settles it where it was (see
// OffsetTween::ShakeKeys).
Tween& ShakeCamera(Tweens& tweens, Camera& camera, double duration, float strength,
                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

} // namespace engine
