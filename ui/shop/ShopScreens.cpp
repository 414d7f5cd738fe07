#include "ui/shop/ShopScreens.h"

#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "presenters/DeckBoxPresenter.h"
#include "ui/shop/DeckBox.h"
#include "ui/shop/ShopBox.h"
#include "ui/shop/ShopPrice.h"

#include <memory>

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

// The boxes behind the seam. One that can't open still reports its end, so the bar that
// opened it comes back.
class DrawnDeckBoxes final : public DeckBoxPresenter
{
public:
    void Show(const Request& request) override { DeckBox::Open(request, nullptr); }
    void ShowHeroDeck(const std::function<void()>& dismissed) override
    {
        DeckBox::OpenHeroDeck(dismissed);
    }
    void ShowShop(const std::function<void()>& closed) override
    {
        if (ShopBox::Open(closed) == nullptr && closed)
        {
            closed();
        }
    }
};

} // namespace

void ShopScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view core = Assets::ASSET_BUNDLE_CORE_UI;
    const std::string_view dungeon = Assets::DungeonTemplatesLoader.BUNDLE_KEY();
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::SHOP_BOX, Builder<&ShopBox::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::BUY_ITEM_VIEW,
                        Builder<&BuyItemView::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::DECK_BOX, Builder<&DeckBox::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::SHOP_PRICE_BUBBLE,
                        Builder<&ShopPriceBubble::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::GEM_COUNTER,
                        Builder<&GemCounterView::BuildTemplate>());
}

void ShopScreens::Install()
{
    DeckBoxPresenter::Slot::Install(std::make_unique<DrawnDeckBoxes>());
}

void ShopScreens::Uninstall()
{
    DeckBoxPresenter::Slot::Install(nullptr);
}

} // namespace game
