#include "ui/chrome/ChromeTemplates.h"

#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/CombatText.h"
#include "ui/chrome/AcceptButton.h"
#include "ui/chrome/AnimatedTitleBanner.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/CancelRerollDeckBar.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/Ping.h"
#include "ui/chrome/ScrollingTextView.h"
#include "ui/chrome/ShadeView.h"
#include "ui/chrome/SmallEffects.h"
#include "ui/chrome/SpellAnimation.h"
#include "ui/chrome/Spider.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/chrome/SpriteBasedShade.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/templates/TemplateBuilders.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

// The two-button bars, each named after its buttons.
constexpr const char* BAR_TEMPLATES[] = {
    CoreUiAssetsLoader::OkCancelBottomBar, CoreUiAssetsLoader::CancelOrRetryBar,
    CoreUiAssetsLoader::OK_TRASH_BOTTOM_BAR, CoreUiAssetsLoader::CancelOrDeckBar,
    CoreUiAssetsLoader::OkOrDeckBar};

constexpr float CAPTION_FONT_SIZE = 40.0f;
constexpr float SIGN_FONT_SIZE = 64.0f;
constexpr engine::Vec2 ICON_SIZE{64.0f, 64.0f};

struct ButtonLook
{
    const char* name;
    const char* face;
    // A caption of the catalogue, or a sign, or a picture of the core pack.
    const std::string* caption;
    const char* sign;
    const char* icon;
};

ButtonLook LookOf(ChromeTemplates::ButtonWord word)
{
    using Word = ChromeTemplates::ButtonWord;
    switch (word)
    {
    case Word::Ok:
        return {"ok-button", "button_green", &StringResource::Misc::OK, nullptr, nullptr};
    case Word::Cancel:
        return {"cancel-button", "button_red", nullptr, "\u00d7", nullptr};
    case Word::Trash:
        return {"trash-button", "button_red", nullptr, nullptr, "prohibited-icon"};
    case Word::Retry:
        return {"retry-button", "button_blue", nullptr, "\u21bb", nullptr};
    case Word::Deck:
        return {"deck-button", "button_blue", &StringResource::Misc::Deck, nullptr, nullptr};
    case Word::Reroll:
        return {"reroll-button", "button_blue", nullptr, nullptr, "gem"};
    }
    return {"button", "button_green", nullptr, nullptr, nullptr};
}

} // namespace

engine::Button& ChromeTemplates::AddButton(engine::SceneManager& scenes,
                                           engine::SceneObject& parent, ButtonWord word,
                                           engine::Vec2 position)
{
    const ButtonLook look = LookOf(word);
    engine::SceneObject& object = scenes.CreateObject(look.name, parent);
    auto& face = object.AddComponent<engine::Image>();
    face.SetSprite(CoreSprite(look.face));
    face.GetRectTransform().SetSizeDelta(BUTTON_SIZE);
    face.GetRectTransform().SetAnchoredPosition(position);
    auto& button = object.AddComponent<engine::Button>();
    if (look.icon != nullptr)
    {
        engine::SceneObject& icon = scenes.CreateObject("icon", object);
        auto& picture = icon.AddComponent<engine::Image>();
        picture.SetSprite(CoreSprite(look.icon));
        picture.SetRaycastTarget(false);
        picture.GetRectTransform().SetSizeDelta(ICON_SIZE);
    }
    if (look.caption != nullptr || look.sign != nullptr)
    {
        engine::SceneObject& text = scenes.CreateObject("label", object);
        auto& label = text.AddComponent<engine::TextLabel>();
        label.GetRectTransform().SetSizeDelta(BUTTON_SIZE - engine::Vec2{20.0f, 0.0f});
        label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
        label.SetFontSize(look.sign != nullptr ? SIGN_FONT_SIZE : CAPTION_FONT_SIZE);
        label.SetColor(ArtPalette::BONE);
        label.SetRaycastTarget(false);
        label.SetText(look.caption != nullptr ? std::string_view(*look.caption)
                                              : std::string_view(look.sign));
    }
    return button;
}

engine::SceneObject* ChromeTemplates::TakeObject(BaseAssetLoader& loader, std::string_view path,
                                                 std::string_view what, bool allowReuse,
                                                 std::optional<engine::Vec3> position)
{
    try
    {
        return position.has_value() ? &loader.CreateGameObject(path, *position, allowReuse)
                                    : &loader.CreateGameObject(path, allowReuse);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string(what) + " \"" + std::string(path) + "\": " + error.what());
        return nullptr;
    }
}

void ChromeTemplates::ReportMissingView(engine::SceneObject& object, std::string_view path,
                                        std::string_view what)
{
    engine::Log::Error(std::string(what) + ": the template \"" + std::string(path) +
                       "\" carries no view of its kind");
    object.SetActive(false);
}

void ChromeTemplates::CentreOnCanvas(engine::SceneObject& object)
{
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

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
    const std::string_view dungeon = Assets::DungeonTemplatesLoader.BUNDLE_KEY();
    catalog.AddTemplate(core, CoreUiAssetsLoader::SHADE, Builder<&ShadeView::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::ERROR_MESSAGE,
                        Builder<&ErrorMessageView::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::AreYouSureDialog,
                        Builder<&AreYouSureDialog::BuildTemplate>());
    catalog.AddTemplate(core, CancelRerollDeckBar::TEMPLATE,
                        Builder<&CancelRerollDeckBar::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::SCROLLING_TEXT,
                        Builder<&ScrollingTextView::BuildTemplate>());
    catalog.AddTemplate(
        core, CoreUiAssetsLoader::CombatText,
        [](engine::SceneManager& scenes, const engine::AssetPack& pack) -> engine::SceneObject&
        { return CombatText::BuildTemplate(scenes, pack.FindSprite("glow")); });
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::SPINNING_COIN,
                        Builder<&SpinningCoin::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::SPRITE_BASED_SHADE,
                        Builder<&SpriteBasedShade::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::PING, Builder<&Ping::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::StylizedPing,
                        Builder<&StylizedPing::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::AnimatedTitleBanner,
                        Builder<&AnimatedTitleBanner::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::SPIDER, Builder<&Spider::BuildTemplate>());
    AcceptButton::Register(catalog);
    catalog.AddTemplate(core, CoreUiAssetsLoader::TRAIL_HOST, Builder<&TrailHost::BuildTemplate>());
    const std::string_view effects = Assets::ASSET_BUNDLE_EFFECTS;
    catalog.AddTemplate(effects, Assets::EFFECTS_PREFAB_SPELLANIMATION,
                        Builder<&SpellAnimation::BuildTemplate>());
    catalog.AddTemplate(
        effects, EffectsAssets::RechargeVfx,
        [particles = TemplateBuilders::For(effects, EffectsAssets::RechargeVfx)](
            engine::SceneManager& scenes, const engine::AssetPack& pack) -> engine::SceneObject&
        {
            engine::SceneObject& root = particles(scenes, pack);
            RechargeVfx::AddTo(root);
            return root;
        });
    for (const char* bar : BAR_TEMPLATES)
    {
        catalog.AddTemplate(
            core, bar,
            [bar](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
            { return OkCancelBottomBar::BuildTemplate(scenes, bar); });
    }
}

} // namespace game
