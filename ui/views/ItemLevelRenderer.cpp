#include "ui/views/ItemLevelRenderer.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "text/Colors.h"
#include "ui/views/ItemView.h"
#include "ui/views/ViewArt.h"

#include <string>

namespace game
{

ItemLevelRenderer& ItemLevelRenderer::AddTo(ItemView& view)
{
    for (ItemLevelRenderer* old : view.Object().GetComponents<ItemLevelRenderer>())
    {
        view.Scenes().DestroyImmediate(*old);
    }
    return view.Object().AddComponent<ItemLevelRenderer>();
}

void ItemLevelRenderer::OnCreate()
{
    ItemView* view = Object().GetComponent<ItemView>();
    _itemView = view;
    if (view == nullptr)
    {
        return;
    }
    if (view->GetItem() != nullptr)
    {
        AttachToItem();
    }
    else
    {
        _attachedToken = view->DataAttached.Subscribe([this](ItemView&) { AttachToItem(); });
    }
    Sync();
}

void ItemLevelRenderer::AttachToItem()
{
    ItemView* view = _itemView.Get();
    if (view == nullptr)
    {
        return;
    }
    Unsubscribe();
    _item = view->GetItem();
    if (_item != nullptr)
    {
        _acquiredToken = _item->Acquired.Subscribe(
            [this](Tile*)
            {
                if (_item != nullptr)
                {
                    _item->Acquired.Unsubscribe(_acquiredToken);
                }
                _acquiredToken = {};
                Sync();
            });
    }
    _syncToken = view->OnSync.Subscribe([this] { Sync(); });
    Sync();
}

void ItemLevelRenderer::Unsubscribe()
{
    ItemView* view = _itemView.Get();
    if (view != nullptr)
    {
        view->DataAttached.Unsubscribe(_attachedToken);
        view->OnSync.Unsubscribe(_syncToken);
    }
    // The item is only reached while the view still shows it: a destroyed item took its
    // event with it.
    if (_item != nullptr && view != nullptr && view->GetItem() == _item)
    {
        _item->Acquired.Unsubscribe(_acquiredToken);
    }
    _attachedToken = {};
    _syncToken = {};
    _acquiredToken = {};
    _item = nullptr;
}

void ItemLevelRenderer::OnDestroy()
{
    Unsubscribe();
}

void ItemLevelRenderer::Sync()
{
    ItemView* view = _itemView.Get();
    Item* item = view != nullptr ? view->GetItem() : nullptr;
    if (item == nullptr)
    {
        return;
    }
    const int adjusted = item->AdjustedCost();
    ViewArt::SetText(view->CostText.Get(), std::to_string(adjusted));
    ViewArt::SetColor(view->CostText.Get(), adjusted < item->Cost   ? Colors::Text::CostDecreased
                                            : adjusted > item->Cost ? Colors::Text::CostIncreased
                                                                    : Colors::Text::DarkBrownText);
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool isInBelt =
        dungeon != nullptr && dungeon->Belt != nullptr && dungeon->Belt->ContainsTile(item);
    if (isInBelt)
    {
        view->DataAttached.Unsubscribe(_attachedToken);
        _attachedToken = {};
        ViewArt::Show(view->CostContainer.Get(), false);
    }
    else
    {
        // Off the belt a card shows its price beside its number: a weapon's attack and an
        // armour's block are what a player weighs before taking it.
        ViewArt::Show(view->CostContainer.Get(), true);
    }
    if (item->HideGoldCost)
    {
        ViewArt::Show(view->CostContainer.Get(), false);
    }
}

} // namespace game
