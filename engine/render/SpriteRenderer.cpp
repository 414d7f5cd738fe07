#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine
{

const Sprite* SpriteRenderer::GetSprite() const
{
    return _sprite.Get();
}

void SpriteRenderer::SetSprite(const Sprite* sprite)
{
    _sprite = Handle<const Sprite>(sprite);
}

Rect SpriteRenderer::LocalBounds() const
{
    const Sprite* sprite = _sprite.Get();
    return sprite != nullptr ? sprite->LocalBounds() : Rect{};
}

void SpriteRenderer::Populate(DrawList& list, const Affine& localToTarget) const
{
    const Sprite* sprite = _sprite.Get();
    if (sprite == nullptr || _color.a <= 0.0f)
    {
        return;
    }
    const Texture* texture = sprite->GetTexture();
    if (texture == nullptr)
    {
        return;
    }
    list.AddQuad(texture, DrawList::MapRect(localToTarget, sprite->LocalBounds()), sprite->Uv(),
                 _color);
}

} // namespace engine
