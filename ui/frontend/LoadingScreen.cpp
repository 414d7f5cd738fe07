#include "ui/frontend/LoadingScreen.h"

#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/MiscUtil.h"
#include "core/assets/Assets.h"
#include "core/assets/BaseAssetLoader.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Stopwatch.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Catalogue.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "profile/SaveData.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "text/StringResource.h"
#include "ui/art/ArtPalette.h"
#include "ui/frontend/FrontendLook.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr engine::Vec2 BAR_SIZE{900.0f, 28.0f};
constexpr engine::Vec2 BAR_POSITION{0.0f, -260.0f};
constexpr engine::Vec2 CAPTION_POSITION{0.0f, 160.0f};
constexpr float CAPTION_SIZE = 180.0f;

engine::Handle<engine::RectTransform> _fill;
engine::Handle<engine::CanvasGroup> _group;
float _progress = 0.0f;
// Over every canvas of the game scene while both are loaded: the game's screens come up behind
// the loading screen as it fades.
constexpr int LOADING_SORTING_ORDER = 10000;

} // namespace

void LoadingScreen::BuildBootScene(engine::SceneManager& scenes)
{
    engine::SceneObject& canvasObject = scenes.CreateObject("LoadingScreen");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpace);
    canvas.SetReferenceResolution({MiscUtil::UI_REFERENCE_WIDTH, MiscUtil::UiReferenceHeight()});
    canvas.SetSortingOrder(LOADING_SORTING_ORDER);
    auto& group = canvasObject.AddComponent<engine::CanvasGroup>();
    // The intro beneath takes its clicks while the screen fades.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    _group = &group;
    FrontendLook::AddPanel(scenes, canvasObject, "Background", {5000.0f, 3500.0f}, {},
                           ArtPalette::INK)
        .SetRaycastTarget(false);
    // The name stands where the intro's logo stands, so the two read as one while the
    // loading screen fades out over the intro.
    engine::TextLabel& caption =
        FrontendLook::AddLabel(scenes, canvasObject, "Caption", {1400.0f, 240.0f}, CAPTION_POSITION,
                               CAPTION_SIZE, ArtPalette::GOLD);
    FrontendLook::FitText(caption, "NINECELL", CAPTION_SIZE);
    engine::Image& track = FrontendLook::AddPanel(scenes, canvasObject, "LoadingBar", BAR_SIZE,
                                                  BAR_POSITION, ArtPalette::SLATE);
    track.SetRaycastTarget(false);
    engine::Image& fill =
        FrontendLook::AddPanel(scenes, track.Object(), "Fill", {}, {}, ArtPalette::BRASS);
    fill.SetRaycastTarget(false);
    engine::RectTransform& rect = fill.GetRectTransform();
    rect.SetPivot({0.0f, 0.5f});
    _fill = &rect;
    Sync(0, 1);
}

void LoadingScreen::Sync(std::size_t loaded, std::size_t total)
{
    _progress =
        total == 0 ? 1.0f : static_cast<float>(std::min(loaded, total)) / static_cast<float>(total);
    if (engine::RectTransform* rect = _fill.Get())
    {
        // The fill stretches from the bar's left end to the loaded share of its length.
        rect->SetAnchors({0.0f, 0.0f}, {_progress, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

engine::Routine LoadingScreen::FadeOut()
{
    engine::CanvasGroup* group = _group.Get();
    if (group == nullptr)
    {
        co_return;
    }
    co_await engine::FadeTo(group->Scenes().GetEngine().GetTweens(), *group, 0.0f, FADE_OUT_SECONDS)
        .SetIgnoreTimeScale()
        .GetHandle();
}

void LoadingScreen::EndFadeOut()
{
    if (engine::CanvasGroup* group = _group.Get())
    {
        group->Scenes().GetEngine().GetTweens().Complete(group->Object());
        group->SetAlpha(0.0f);
    }
}

float LoadingScreen::Opacity()
{
    const engine::CanvasGroup* group = _group.Get();
    return group != nullptr ? group->Alpha() : 0.0f;
}

float LoadingScreen::Progress()
{
    return _fill.Get() != nullptr ? _progress : 0.0f;
}

std::string LoadingScreen::ApplyLocalization(SaveData* profile, const std::string& gameDataFolder)
{
    const Languages::Language* language = nullptr;
    if (profile != nullptr)
    {
        language = Languages::LanguageById(profile->Language);
        if (profile->NextLanguage.has_value())
        {
            // A choice the table does not know (an edited or newer profile) is dropped; the
            // language in force stays.
            if (const Languages::Language* next = Languages::LanguageById(*profile->NextLanguage))
            {
                language = next;
                profile->Language = next->Id;
            }
            else
            {
                engine::Log::Warning("The next language \"" + *profile->NextLanguage +
                                     "\" is not one of the game's; the language stays");
            }
            profile->NextLanguage.reset();
            profile->SaveImmediately();
        }
        if (language == nullptr && !profile->Language.empty())
        {
            engine::Log::Warning("The profile's language \"" + profile->Language +
                                 "\" is not one of the game's; the game shows English");
        }
    }
    if (language == nullptr)
    {
        language = &Languages::English();
    }
    Localizer::ApplyLocalization(*language, gameDataFolder);
    // A card link shows the name of the tile the catalogue builds for its id.
    StringResource::Colorizer::SetTileNameResolver(
        [](const std::string& tileId) -> std::optional<std::string>
        {
            const auto tile = TileFactory::TileById(tileId, &GlobalProvider::Provider());
            if (tile == nullptr)
            {
                return std::nullopt;
            }
            return tile->Tile::GetName();
        });
    StringResource::Colorizer::ColorizeStrings(true);
    return language->Id;
}

void LoadingScreen::PreloadAssets()
{
    engine::Stopwatch watch;
    watch.Start();
    struct Preload
    {
        BaseAssetLoader* loader;
        std::string path;
        int count;
    };
    std::vector<Preload> preloads = {
        {&Assets::HeroAssetsLoader, HeroAssets::HERO_CARD, 4},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::MONSTER_TILE, 10},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::ITEM_TILE, 10},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::ABILITY_TILE, 10},
        {&Assets::CoreUiAssets, CoreUiAssetsLoader::DEFENDED_SPRITE, 4},
        {&Assets::DungeonTemplatesLoader, DungeonPrefabAssets::GEM_COUNTER, 1},
        {&Assets::DungeonTemplatesLoader, DungeonPrefabAssets::SPINNING_COIN, 4},
        {&Assets::EffectAssetsLoader, EffectsAssets::ICE, 9},
        {&Assets::EffectAssetsLoader, EffectsAssets::SMITE, 9},
        {&Assets::EffectAssetsLoader, EffectsAssets::FIREBALL, 9},
        {&Assets::EffectAssetsLoader, EffectsAssets::POISON, 9},
        {&Assets::EffectAssetsLoader, EffectsAssets::UPGRADE, 9},
        {&Assets::EffectAssetsLoader, EffectsAssets::STEALTH, 1},
    };
    // One card of each hero's own template. (A monster's figure is built from its rig when its
    // view is made, not taken from a pool, so there is none to make ahead for it.)
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        if (const std::unique_ptr<Hero> hero = Catalogue::Get().CreateHero(heroClass);
            hero != nullptr && !hero->HeroCardTemplatePath.empty())
        {
            preloads.push_back({&Assets::HeroAssetsLoader, hero->HeroCardTemplatePath, 1});
        }
    }
    for (const Preload& preload : preloads)
    {
        try
        {
            preload.loader->PreloadObjects(preload.path, preload.count);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("Could not preload " + preload.path + ": " + error.what());
        }
    }
    engine::Log::Info("finished preloading assets in " +
                      std::to_string(static_cast<int>(watch.ElapsedSeconds() * 1000.0)) + " ms");
}

} // namespace game
