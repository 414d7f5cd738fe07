#pragma once

#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/ChooseHeroScreen.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/DataAssetsLoader.h"
#include "core/assets/loaders/DebugAssetLoader.h"
#include "core/assets/loaders/DungeonPrefabAssets.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/HeroAssets.h"
#include "core/assets/loaders/IntroAssets.h"
#include "core/assets/loaders/ItemAssetLoader.h"
#include "core/assets/loaders/MapAssets.h"
#include "core/assets/loaders/PreDungeonAssets.h"
#include "core/assets/loaders/SpineMonsterPrefabAssets.h"
#include "core/assets/loaders/TraitAssets.h"

#include <array>
#include <span>
#include <string_view>

namespace engine
{
class AssetPack;
class SceneObject;
} // namespace engine

namespace game
{

// The way into the asset packs: the pack keys, the loaders (one per pack, each with the names
// of its pack's assets) and shortcuts to the packs read directly. A name is written in full as
// Assets::CoreUiAssetsLoader::SHADE and made through Assets::CoreUiAssets.
struct Assets
{
    static constexpr const char* ASSET_BUNDLE_ITEMS = "items";
    static constexpr const char* ASSET_BUNDLE_ABILITIES = "abilities";
    static constexpr const char* ASSET_BUNDLE_EFFECTS = "effects";
    static constexpr const char* ASSET_BUNDLE_CORE_UI = "coreui";
    static constexpr const char* ASSET_BUNDLE_SPINE_MONSTERS = "spinemonsters";
    static constexpr const char* ASSET_BUNDLE_DATA = "data";
    static constexpr const char* ASSET_BUNDLE_DEBUG = "debug";

    static constexpr const char* EFFECTS_PREFAB_SPELLANIMATION = "spellAnimation";
    static constexpr const char* EFFECTS_SPRITE_SLASH = "slash";
    using ChooseHeroScreen = game::ChooseHeroScreen;
    using DebugAssetLoader = game::DebugAssetLoader;
    using IntroAssets = game::IntroAssets;
    using DataAssetsLoader = game::DataAssetsLoader;
    using MapAssets = game::MapAssets;
    using PreDungeonAssets = game::PreDungeonAssets;
    using EffectsAssets = game::EffectsAssets;
    using HeroAssets = game::HeroAssets;
    using SkeletalMonsterAssets = game::SkeletalMonsterAssets;
    using DungeonPrefabAssets = game::DungeonPrefabAssets;
    using CoreUiAssetsLoader = game::CoreUiAssetsLoader;
    using TraitAssets = game::TraitAssets;
    using AbilityAssetLoader = game::AbilityAssetLoader;
    using ItemAssetLoader = game::ItemAssetLoader;

    static constexpr const char* MAP_PREFAB = MapAssets::SmallMapPrefab;

    // The fourteen loaders, in the order they are made.
    static inline ItemAssetLoader ItemAssets;
    static inline AbilityAssetLoader AbilityAssets;
    static inline DataAssetsLoader DataAssets;
    static inline EffectsAssets EffectAssetsLoader;
    static inline IntroAssets IntroAssetsLoader;
    static inline PreDungeonAssets PreDungeonAssetsLoader;
    static inline TraitAssets TraitAssetLoader;
    static inline MapAssets MapAssetLoader;
    static inline DungeonPrefabAssets DungeonTemplatesLoader;
    static inline ChooseHeroScreen ChooseHeroScreenLoader;
    static inline HeroAssets HeroAssetsLoader;
    static inline CoreUiAssetsLoader CoreUiAssets;
    static inline SkeletalMonsterAssets SpineMonsterLoader;
    static inline DebugAssetLoader DebugAssets;

    // The packs read directly; each throws AssetKeyNotFoundError while its pack is not loaded.
    static engine::AssetPack& Items();
    static engine::AssetPack& Abilities();
    static engine::AssetPack& Effects();
    static engine::AssetPack& CoreUi();
    static engine::AssetPack& SpineMonsters();
    static engine::AssetPack& Data();

    // A fresh instance of the template at its own stored place, never tracked for reuse: the
    // caller alone owns it (the animated figures of monster, minion and poster views).
    static engine::SceneObject& CreateGameObject(engine::AssetPack& bundle, std::string_view path);

    // Every loader, in the order they are made.
    static std::array<BaseAssetLoader*, 14> Loaders();
    // The names a pack's loader declares, in field order; empty for a key that is no pack.
    static std::span<const AssetName> NamesOf(std::string_view pack);
    // Every pack key, "coreui" first and then the content packs in the order the boot loads
    // them.
    static std::array<const char*, 14> PackKeys();
};

} // namespace game
