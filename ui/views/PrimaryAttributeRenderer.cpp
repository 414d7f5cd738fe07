#include "ui/views/PrimaryAttributeRenderer.h"

#include "core/Provider.h"
#include "core/assets/Assets.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/BuyableItem.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "text/Colors.h"
#include "ui/views/AbilityView.h"
#include "ui/views/ItemView.h"
#include "ui/views/ViewArt.h"

#include <vector>

namespace game
{
namespace
{

struct AttributeLook
{
    PrimaryAttributeType type;
    const char* icon;
    bool isDarkText;
};

constexpr AttributeLook LOOKS[] = {
    {PrimaryAttributeType::Attack, CoreUiAssetsLoader::ICON_ATTACK, true},
    {PrimaryAttributeType::Armor, CoreUiAssetsLoader::ICON_ARMOR, false},
    {PrimaryAttributeType::Poison, CoreUiAssetsLoader::ICON_POISON, true},
    {PrimaryAttributeType::Coin, CoreUiAssetsLoader::ICON_COIN, true},
    {PrimaryAttributeType::Heal, CoreUiAssetsLoader::ICON_HEALTH, false},
    {PrimaryAttributeType::Burn, CoreUiAssetsLoader::ICON_BURN, true},
    {PrimaryAttributeType::Bleed, CoreUiAssetsLoader::BLEED, false},
};

} // namespace

PrimaryAttributeRenderer& PrimaryAttributeRenderer::AddTo(TileView& view)
{
    if (auto* existing = view.Object().GetComponent<PrimaryAttributeRenderer>())
    {
        return *existing;
    }
    return view.Object().AddComponent<PrimaryAttributeRenderer>();
}

TileView* PrimaryAttributeRenderer::View() const
{
    if (auto* item = Object().GetComponent<ItemView>())
    {
        return item;
    }
    return Object().GetComponent<AbilityView>();
}

void PrimaryAttributeRenderer::OnCreate()
{
    Sync();
}

void PrimaryAttributeRenderer::Sync()
{
    TileView* view = View();
    if (view != nullptr && view->GetTile() != nullptr)
    {
        SyncWith(*view->GetTile());
    }
}

void PrimaryAttributeRenderer::SyncWith(Tile& data)
{
    TileView* tileView = View();
    auto* view = dynamic_cast<AcquirableTileView*>(tileView);
    if (view == nullptr)
    {
        return;
    }
    ViewArt::Show(view->GetCostContainer(), true);
    ViewArt::Show(view->GetPrimaryAttributeContainer(), true);
    engine::TextGraphic* text = view->GetPrimaryAttributeTextField();
    ViewArt::SetText(text, view->GetPrimaryAttributeValue());
    ViewArt::SetColor(text, engine::Color::White());
    if (const Item* item = data.AsItem())
    {
        if (auto* itemView = dynamic_cast<ItemView*>(tileView))
        {
            ViewArt::Show(itemView->PiercingIcon.Get(), item->IsPiercing());
        }
    }
    const auto* buyable = dynamic_cast<const BuyableItem*>(&data);
    if ((buyable != nullptr && buyable->GetGoldCost() < 0) || !data.IsAcquireable)
    {
        ViewArt::Show(view->GetCostContainer(), false);
    }
    const PrimaryAttributeType type = view->GetPrimaryAttributeType();
    const AttributeLook* look = nullptr;
    for (const AttributeLook& candidate : LOOKS)
    {
        look = candidate.type == type ? &candidate : look;
    }
    if (look == nullptr)
    {
        ViewArt::Show(view->GetPrimaryAttributeContainer(), false);
    }
    else
    {
        ViewArt::SetSprite(view->GetPrimaryAttributeSprite(), Assets::ASSET_BUNDLE_CORE_UI,
                           look->icon);
        if (look->isDarkText)
        {
            ViewArt::SetColor(text, Colors::Text::DarkBrownText);
        }
    }
    if (data.Provider != nullptr)
    {
        if (GameState* meta = data.Provider->Meta())
        {
            for (const auto& effect : std::vector(meta->GlobalEffectsReadOnly()))
            {
                effect->ModifyTileView(tileView);
            }
        }
    }
}

} // namespace game
