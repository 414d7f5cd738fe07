#pragma once

#include "engine/Handle.h"
#include "engine/render/Graphic.h"

namespace engine
{

class Sprite;

// How an image shows only part of itself (a progress bar, a heart filling up).
enum class FillMethod
{
    // The whole image.
    None,
    // A share of the width, from the origin side.
    Horizontal,
    // A share of the height, from the origin side.
    Vertical,
};

enum class FillOrigin
{
    // Left for a horizontal fill, bottom for a vertical one.
    Start,
    // Right or top.
    End,
};

// A sprite stretched over a rectangle, tinted by the colour; without a sprite, a plain
// rectangle of the colour. A filled image shows the fill amount's share of itself and samples
// the same share of its sprite, so the picture is cut, not squeezed.
class Image final : public Graphic
{
public:
    // None once the sprite is gone.
    const Sprite* GetSprite() const;
    void SetSprite(const Sprite* sprite);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's size in units (its region over its pixels per unit).
    void SetNativeSize();

    void Populate(DrawList& list, const Rect& rect, const Affine& localToTarget,
                  float alpha) const override;

private:
    Handle<const Sprite> _sprite;
    FillMethod _fillMethod = FillMethod::None;
    FillOrigin _fillOrigin = FillOrigin::Start;
    float _fillAmount = 1.0f;
};

} // namespace engine
