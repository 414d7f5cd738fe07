#include "engine/render/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine
{

const Sprite* Image::GetSprite() const
{
    return _sprite.Get();
}

void Image::SetSprite(const Sprite* sprite)
{
    _sprite = Handle<const Sprite>(sprite);
}

void Image::SetFillAmount(float amount)
{
    _fillAmount = amount == amount ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize()
{
    if (const Sprite* sprite = _sprite.Get())
    {
        GetRectTransform().SetSize(sprite->Size());
    }
}

void Image::Populate(DrawList& list, const Rect& rect, const Affine& localToTarget,
                     float alpha) const
{
    const Color color = GetColor();
    const float finalAlpha = color.a * alpha;
    if (finalAlpha <= 0.0f)
    {
        return;
    }
    const Sprite* sprite = _sprite.Get();
    const Texture* texture = sprite != nullptr ? sprite->GetTexture() : nullptr;
    if (sprite != nullptr && texture == nullptr)
    {
        return;
    }
    Rect shown = rect;
    UvRect uv = sprite != nullptr ? sprite->Uv() : UvRect{};
    if (_fillMethod != FillMethod::None)
    {
        const float fill = _fillAmount;
        if (fill <= 0.0f)
        {
            return;
        }
        const bool fromStart = _fillOrigin == FillOrigin::Start;
        if (_fillMethod == FillMethod::Horizontal)
        {
            const float cut = shown.width * (1.0f - fill);
            const float uvCut = (uv.right - uv.left) * (1.0f - fill);
            shown.width -= cut;
            if (fromStart)
            {
                uv.right -= uvCut;
            }
            else
            {
                shown.x += cut;
                uv.left += uvCut;
            }
        }
        else
        {
            // Texture rows run from the top, so the bottom of the picture is uv.bottom.
            const float cut = shown.height * (1.0f - fill);
            const float uvCut = (uv.bottom - uv.top) * (1.0f - fill);
            shown.height -= cut;
            if (fromStart)
            {
                uv.top += uvCut;
            }
            else
            {
                shown.y += cut;
                uv.bottom -= uvCut;
            }
        }
    }
    list.AddQuad(texture, DrawList::MapRect(localToTarget, shown), uv, color.WithAlpha(finalAlpha));
}

} // namespace engine
