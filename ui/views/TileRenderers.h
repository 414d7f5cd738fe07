#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game
{

class AbilityView;
class ItemView;

// The base of the renderers that decide a tile's look from outside its view; on its own it draws
// nothing. A screen that swaps one look for another removes whichever of them the view wears.
class BaseTileRenderer : public engine::Component
{
protected:
    void OnStart() override {}
    void OnUpdate() override {}
};

// The compact look of a tile in a grid of many: no price and no big number, so the pictures
// read at a glance. The view's own renderers draw them again on its next sync.
class NoDetailsTileRenderer final : public BaseTileRenderer
{
public:
    // The view's renderer, added when it has none.
    static NoDetailsTileRenderer& AddTo(engine::SceneObject& object);
    // Hides the numbers now, for a caller that cannot wait for the next frame.
    void Apply();

protected:
    void OnStart() override { Apply(); }
};

// An item's base numbers as printed on its card: the base price, and the block of an armour or
// the damage of a weapon. It reads them once, when it starts, and follows no later change.
class ItemStatelessRenderer final : public engine::Component
{
public:
    void Sync();

protected:
    void OnCreate() override;
    void OnStart() override { Sync(); }

private:
    engine::Handle<ItemView> _itemView;
};

// An inspection view of an item that shows every field of it: both numbers and its price, and no
// mark that it cannot be used now.
class ShowItemInfoRenderer final : public engine::Component
{
public:
    void Sync();

protected:
    void OnStart() override;

private:
    engine::Handle<ItemView> _itemView;
};

// An inspection view of an ability that shows its price too.
class ShowAbilityInfoRenderer final : public engine::Component
{
public:
    void Sync();

protected:
    void OnStart() override;

private:
    engine::Handle<AbilityView> _abilityView;
};

} // namespace game
