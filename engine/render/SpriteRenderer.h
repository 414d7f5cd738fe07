#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderComponent.h"

namespace engine
{

class DrawList;
class Sprite;

// A sprite placed in the world by its object's transform, drawn by every camera. Sprites are
// sorted by sorting order, then farther (larger z) before nearer, then in tree order. World
// objects take pointer hits only where asked: a renderer is not a raycast target unless set.
class SpriteRenderer final : public RenderComponent
{
public:
    RenderRole Role() const override { return RenderRole::SpriteRenderer; }

    // None once the sprite is gone.
    const Sprite* GetSprite() const;
    void SetSprite(const Sprite* sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    // The sprite's rectangle in the object's space; empty without a sprite.
    Rect LocalBounds() const;
    void Populate(DrawList& list, const Affine& localToTarget) const;

private:
    Handle<const Sprite> _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
    bool _isRaycastTarget = false;
};

} // namespace engine
