#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace game
{

class Item;
class ItemView;

// Shows an item's price by where it lies: on the board the price and no primary attribute, in
// the belt the primary attribute and no price. It re-reads on every sync of its view, which the
// view raises last, so it has the last word over the primary-attribute renderer.
class ItemLevelRenderer final : public engine::Component
{
public:
    // A fresh renderer on the view, replacing one that was there.
    static ItemLevelRenderer& AddTo(ItemView& view);

    void Sync();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void AttachToItem();
    void Unsubscribe();

    engine::Handle<ItemView> _itemView;
    Item* _item = nullptr;
    engine::EventToken _acquiredToken{};
    engine::EventToken _syncToken{};
    engine::EventToken _attachedToken{};
};

} // namespace game
