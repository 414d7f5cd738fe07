#include "ui/chrome/ChromeTemplates.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/ShadeView.h"

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

} // namespace

const engine::Sprite* ChromeTemplates::CoreSprite(std::string_view name)
{
    try
    {
        return AssetManager::Instance().Asset(Assets::ASSET_BUNDLE_CORE_UI).FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

void ChromeTemplates::Register(engine::AssetCatalog& catalog)
{
    const std::string_view core = Assets::ASSET_BUNDLE_CORE_UI;
    const std::string_view dungeon = Assets::DungeonPrefabsLoader.BUNDLE_KEY();
    catalog.AddTemplate(core, CoreUiAssetsLoader::SHADE, Builder<&ShadeView::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::ERROR_MESSAGE,
                        Builder<&ErrorMessageView::BuildTemplate>());
}

} // namespace game
