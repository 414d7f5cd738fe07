#include "ui/views/TileRenderers.h"

#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Item.h"
#include "text/Colors.h"
#include "ui/views/AbilityView.h"
#include "ui/views/ItemView.h"
#include "ui/views/TileView.h"
#include "ui/views/ViewArt.h"

#include <string>

namespace game
{

NoDetailsTileRenderer& NoDetailsTileRenderer::AddTo(engine::SceneObject& object)
{
    if (auto* existing = object.GetComponent<NoDetailsTileRenderer>())
    {
        return *existing;
    }
    return object.AddComponent<NoDetailsTileRenderer>();
}

void NoDetailsTileRenderer::Apply()
{
    // A minion's view has neither number; the getters answer none for it.
    auto* view = dynamic_cast<AcquirableTileView*>(Object().GetComponent<TileView>());
    if (view == nullptr)
    {
        return;
    }
    ViewArt::Show(view->GetPrimaryAttributeContainer(), false);
    ViewArt::Show(view->GetCostContainer(), false);
}

void ItemStatelessRenderer::OnCreate()
{
    _itemView = Object().GetComponent<ItemView>();
}

void ItemStatelessRenderer::Sync()
{
    ItemView* view = _itemView.Get();
    const Item* item = view != nullptr ? view->GetItem() : nullptr;
    if (item == nullptr)
    {
        return;
    }
    ViewArt::Show(view->CostContainer.Get(), true);
    ViewArt::SetText(view->CostText.Get(), std::to_string(item->Cost));
    ViewArt::SetColor(view->CostText.Get(), Colors::Text::DarkBrownText);
    const char* icon = nullptr;
    int value = 0;
    if (item->ItemType == ItemType::Armor)
    {
        icon = CoreUiAssetsLoader::ICON_ARMOR;
        value = item->BlockAdded();
    }
    else if (item->ItemType == ItemType::Attack)
    {
        icon = CoreUiAssetsLoader::ICON_ATTACK;
        value = item->DamageAmount();
    }
    if (icon == nullptr)
    {
        ViewArt::Show(view->PrimaryAttributeContainer.Get(), false);
        return;
    }
    ViewArt::Show(view->PrimaryAttributeContainer.Get(), true);
    ViewArt::SetSprite(view->PrimaryAttributeImage.Get(), Assets::ASSET_BUNDLE_CORE_UI, icon);
    ViewArt::SetText(view->PrimaryAttributeText.Get(), std::to_string(value));
}

void ShowItemInfoRenderer::OnStart()
{
    _itemView = Object().GetComponent<ItemView>();
    Sync();
}

void ShowItemInfoRenderer::Sync()
{
    ItemView* view = _itemView.Get();
    if (view == nullptr)
    {
        return;
    }
    ViewArt::Show(view->PrimaryAttributeText.Get(), true);
    ViewArt::Show(view->PrimaryAttributeContainer.Get(), true);
    ViewArt::Show(view->PrimaryAttributeImage.Get(), true);
    ViewArt::Show(view->CostText.Get(), true);
    ViewArt::Show(view->CostContainer.Get(), true);
    ViewArt::Show(view->ProhibitedOverlay.Get(), false);
}

void ShowAbilityInfoRenderer::OnStart()
{
    _abilityView = Object().GetComponent<AbilityView>();
    Sync();
}

void ShowAbilityInfoRenderer::Sync()
{
    AbilityView* view = _abilityView.Get();
    if (view == nullptr)
    {
        return;
    }
    engine::Log::Info("showing cost for ability item!!");
    ViewArt::Show(view->CostContainer.Get(), true);
}

} // namespace game
