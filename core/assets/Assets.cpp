#include "core/assets/Assets.h"

#include "core/EngineHost.h"
#include "core/assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetPack.h"

namespace game
{

engine::AssetPack& Assets::Items()
{
    return AssetManager::Instance().Asset(ASSET_BUNDLE_ITEMS);
}
engine::AssetPack& Assets::Abilities()
{
    return AssetManager::Instance().Asset(ASSET_BUNDLE_ABILITIES);
}
engine::AssetPack& Assets::Effects()
{
    return AssetManager::Instance().Asset(ASSET_BUNDLE_EFFECTS);
}
engine::AssetPack& Assets::CoreUi()
{
    return AssetManager::Instance().Asset(ASSET_BUNDLE_CORE_UI);
}
engine::AssetPack& Assets::SpineMonsters()
{
    return AssetManager::Instance().Asset(ASSET_BUNDLE_SPINE_MONSTERS);
}
engine::AssetPack& Assets::Data()
{
    return AssetManager::Instance().Asset(ASSET_BUNDLE_DATA);
}

engine::SceneObject& Assets::CreateGameObject(engine::AssetPack& bundle, std::string_view path)
{
    return bundle.Instantiate(EngineHost::Get().Scenes(), path);
}

std::array<BaseAssetLoader*, 14> Assets::Loaders()
{
    return {&ItemAssets,
            &AbilityAssets,
            &DataAssets,
            &EffectAssetsLoader,
            &IntroAssetsLoader,
            &PreDungeonAssetsLoader,
            &TraitAssetLoader,
            &MapAssetLoader,
            &DungeonTemplatesLoader,
            &ChooseHeroScreenLoader,
            &HeroAssetsLoader,
            &CoreUiAssets,
            &SpineMonsterLoader,
            &DebugAssets};
}

std::span<const AssetName> Assets::NamesOf(std::string_view pack)
{
    struct Table
    {
        std::string_view key;
        std::span<const AssetName> (*names)();
    };
    static constexpr std::array<Table, 14> TABLES{{
        {"items", &ItemAssetLoader::Names},
        {"abilities", &AbilityAssetLoader::Names},
        {"data", &DataAssetsLoader::Names},
        {"effects", &EffectsAssets::Names},
        {"intro", &IntroAssets::Names},
        {"predungeonui", &PreDungeonAssets::Names},
        {"traits", &TraitAssets::Names},
        {"map", &MapAssets::Names},
        {"dungeonprefabs", &DungeonPrefabAssets::Names},
        {"choosehero", &ChooseHeroScreen::Names},
        {"heroes", &HeroAssets::Names},
        {"coreui", &CoreUiAssetsLoader::Names},
        {"spinemonsters", &SkeletalMonsterAssets::Names},
        {"debug", &DebugAssetLoader::Names},
    }};
    for (const Table& table : TABLES)
    {
        if (table.key == pack)
        {
            return table.names();
        }
    }
    return {};
}

std::array<const char*, 14> Assets::PackKeys()
{
    return {"coreui",         "items",         "effects",      "data",     "choosehero",
            "dungeonprefabs", "spinemonsters", "predungeonui", "map",      "debug",
            "heroes",         "traits",        "intro",        "abilities"};
}

} // namespace game
