#include "ui/hud/HudTemplates.h"

#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordHelperLook.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/hud/TileToolTipView.h"
#include "ui/hud/TopBarView.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/views/HeartView.h"

#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr float BUBBLE_SIZE = 160.0f;
constexpr float BADGE_SIZE = 76.0f;
constexpr float BADGE_NUMBER_SIZE = 44.0f;

SceneObject& Part(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                  Vec2 position)
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return child;
}

engine::Image& Face(SceneObject& object, std::string_view sprite, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::TextLabel& Number(SceneManager& scenes, SceneObject& parent, Vec2 size)
{
    auto& label =
        Part(scenes, parent, "value", size, {0.0f, 2.0f}).AddComponent<engine::TextLabel>();
    label.SetFontSize(BADGE_NUMBER_SIZE);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    // A number reads on one line: two or three digits spill over the badge rather than stack.
    label.SetWrapping(false);
    label.SetRaycastTarget(false);
    return label;
}

HeartView& Heart(SceneManager& scenes, SceneObject& parent, Vec2 position)
{
    SceneObject& object = Part(scenes, parent, "heart", {BADGE_SIZE, BADGE_SIZE}, position);
    auto& heart = object.AddComponent<HeartView>();
    SceneObject& glow = Part(scenes, object, "glow", {BADGE_SIZE * 1.5f, BADGE_SIZE * 1.5f}, {});
    Face(glow, "glow", ArtPalette::HEALTH);
    glow.SetActive(false);
    heart.FullHealthGlow = glow;
    heart.BackgroundHeart =
        Face(Part(scenes, object, "outline", {BADGE_SIZE, BADGE_SIZE}, {}),
             CoreUiAssetsLoader::ICON_HEALTH, engine::Color{0.3f, 0.3f, 0.3f, 1.0f});
    engine::Image& fill = Face(Part(scenes, object, "fill", {BADGE_SIZE, BADGE_SIZE}, {}),
                               CoreUiAssetsLoader::ICON_HEALTH, engine::Color::White());
    fill.SetFillMethod(engine::FillMethod::Vertical);
    heart.ForegroundHeart = fill;
    heart.HealthValue = Number(scenes, object, {BADGE_SIZE, BADGE_SIZE});
    SceneObject& regen = Part(scenes, object, "regen", {32.0f, 32.0f}, {30.0f, 30.0f});
    Face(regen, "lifesteal_icon", engine::Color::White());
    regen.SetActive(false);
    heart.regenIcon = regen;
    return heart;
}

} // namespace

SceneObject& HudTemplates::BuildHeroBubble(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(HeroAssets::HERO_BUBBLE);
    root.AddComponent<engine::RectTransform>().SetSize({BUBBLE_SIZE, BUBBLE_SIZE});
    SceneObject& frame = Part(scenes, root, "bubble", {BUBBLE_SIZE, BUBBLE_SIZE}, {});
    engine::Image& bubble = Face(frame, "panel_dark", engine::Color::White());
    // The attack badge: a small dark plate with the sword and the number side by side, so the
    // number never sits on the thin blade.
    SceneObject& attack = Part(scenes, root, "attack", {BADGE_SIZE * 1.3f, BADGE_SIZE * 0.8f},
                               {-BUBBLE_SIZE / 2.0f + 4.0f, -BUBBLE_SIZE / 2.0f + 10.0f});
    Face(attack, "panel_dark", engine::Color::White());
    Face(Part(scenes, attack, "sword", {40.0f, 40.0f}, {-22.0f, 0.0f}),
         CoreUiAssetsLoader::ICON_ATTACK, engine::Color::White());
    engine::TextLabel& attackText = Number(scenes, attack, {50.0f, BADGE_SIZE * 0.8f});
    attackText.GetRectTransform().SetAnchoredPosition({18.0f, 2.0f});
    HeartView& heart = Heart(scenes, root, {BUBBLE_SIZE / 2.0f - 8.0f, -BUBBLE_SIZE / 2.0f + 8.0f});
    auto& view = root.AddComponent<HeroBubbleView>();
    view.Bubble = bubble;
    view.AttackIcon = attack;
    view.AttackText = attackText;
    view.HealthView = heart;
    return root;
}

void HudTemplates::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(), DungeonPrefabAssets::TOP_BAR,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return TopBarView::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::TileTooltip,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return TileToolTipView::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::KeywordHelper,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return KeywordHelperLook::Build(scenes).Object(); });
    catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(),
                        DungeonPrefabAssets::VELKINS_NOTES,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return VelkinsNotes::BuildTemplate(scenes); });
    // One panel serves both layouts; it scales itself down on a portrait phone.
    for (const char* pattern : {CoreUiAssetsLoader::MonsterAttackPatternView,
                                CoreUiAssetsLoader::MobileMonsterAttackPatternView})
    {
        catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, pattern,
                            [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                            { return MonsterAttackPatternView::BuildTemplate(scenes); });
    }
    catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(),
                        DungeonPrefabAssets::MONSTER_ATTACK_BUBBLE,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return MonsterAttackBubbleView::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::ThreeLineText,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return ThreeLineText::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::SMALL_SIMPLE_TOOLTIP,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return SmallSimpleTooltipView::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::TOOLTIP_WITH_TITLE,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return TooltipWithTitleView::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::CORE_ICON_WITH_TEXT,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return CoreIconWithText::BuildTemplate(scenes); });
    for (const char* info :
         {DungeonPrefabAssets::GameInfoWidget, DungeonPrefabAssets::MobileGameInfoWidget})
    {
        catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(), info,
                            [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                            { return GameInfoWidget::BuildTemplate(scenes); });
    }
    const std::string_view traits = Assets::TraitAssetLoader.BUNDLE_KEY();
    catalog.AddTemplate(traits, TraitAssets::TraitStickerView,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return TraitStickerView::BuildTemplate(scenes); });
    catalog.AddTemplate(traits, TraitAssets::PerkDetailRow,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return PerkDetailRow::BuildTemplate(scenes); });
    catalog.AddTemplate(traits, TraitAssets::PerkDetailScreen,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return PerkDetailScreen::BuildTemplate(scenes); });
    catalog.AddTemplate(Assets::HeroAssetsLoader.BUNDLE_KEY(), HeroAssets::HERO_BUBBLE,
                        [](SceneManager& scenes, const engine::AssetPack&) -> SceneObject&
                        { return BuildHeroBubble(scenes); });
}

} // namespace game
