#include "ui/templates/TemplateBuilders.h"

#include "core/assets/AssetManager.h"
#include "core/assets/ReusableAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/vfx/EffectRecipes.h"
#include "ui/views/TileTemplates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

namespace game
{
namespace
{

using engine::Color;
using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

bool Has(std::string_view name, std::string_view part)
{
    return name.find(part) != std::string_view::npos;
}

// A picture of the core interface pack, or none while it is not loaded (the image then draws
// a plain rectangle of its colour, so a template never fails for want of its chrome).
const engine::Sprite* CoreSprite(std::string_view name)
{
    try
    {
        return AssetManager::Instance().Asset("coreui").FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

engine::RectTransform& Rect(SceneObject& object, Vec2 size, Vec2 position = {})
{
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr)
    {
        rect = &object.AddComponent<engine::RectTransform>();
    }
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

void Stretch(SceneObject& object)
{
    engine::RectTransform& rect = Rect(object, {});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
}

engine::Image& AddImage(SceneObject& object, std::string_view sprite, Color color = Color::White())
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(CoreSprite(sprite));
    image.SetColor(color);
    return image;
}

template <class Label>
Label& AddLabel(SceneManager& scenes, SceneObject& parent, std::string name, std::string_view text,
                Vec2 size, Vec2 position, float fontSize, Color color)
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    Rect(child, size, position);
    auto& label = child.AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

// "ok-cancel-bottom-bar" reads as "Ok Cancel Bottom Bar".
std::string Caption(std::string_view name)
{
    std::string caption;
    bool isWordStart = true;
    for (const char c : name)
    {
        if (c == '-' || c == '_')
        {
            caption += ' ';
            isWordStart = true;
            continue;
        }
        caption += isWordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        isWordStart = false;
    }
    return caption;
}

// What a button of a word shows: the catalogue's word where it has one, else a sign that reads
// the same in every language (the template's own name is English and never shown).
std::string ButtonCaption(std::string_view word)
{
    if (word == "ok" || word == "confirm" || word == "continue")
    {
        return StringResource::Misc::OK;
    }
    if (word == "deck")
    {
        return StringResource::Misc::Deck;
    }
    if (word == "cancel" || word == "trash")
    {
        return "\u00d7";
    }
    if (word == "retry" || word == "reroll")
    {
        return "\u21bb";
    }
    return "\u2713";
}

// A sign is drawn larger than a word, so that it reads from across the screen.
float CaptionSize(std::string_view caption)
{
    const bool isSign = caption == "\u00d7" || caption == "\u21bb" || caption == "\u2713";
    return isSign ? 60.0f : 34.0f;
}

SceneObject& AddButton(SceneManager& scenes, SceneObject& parent, std::string name,
                       std::string_view caption, Vec2 position, std::string_view face)
{
    SceneObject& button = scenes.CreateObject(std::move(name), parent);
    Rect(button, {240.0f, 88.0f}, position);
    AddImage(button, face);
    button.AddComponent<engine::Button>();
    // Clicks until a screen gives the button listeners of its own.
    button.AddComponent<BasicButton>();
    AddLabel<engine::TextLabel>(scenes, button, "label", caption, {220.0f, 70.0f}, {},
                                CaptionSize(caption), ArtPalette::BONE);
    return button;
}

std::string_view FaceFor(std::string_view word)
{
    if (word == "cancel" || word == "trash")
    {
        return "button_red";
    }
    if (word == "deck" || word == "reroll" || word == "retry")
    {
        return "button_blue";
    }
    if (word == "gold")
    {
        return "button_gold";
    }
    return "button_green";
}

// The buttons a bar or dialog name asks for, in the order the name gives them.
std::vector<std::string_view> ButtonWords(std::string_view name)
{
    static constexpr std::array<std::string_view, 12> WORDS{
        "ok",     "cancel", "accept",   "trash",   "deck", "retry",
        "reroll", "fight",  "continue", "upgrade", "take", "confirm"};
    std::vector<std::pair<std::size_t, std::string_view>> found;
    for (const std::string_view word : WORDS)
    {
        for (std::size_t at = name.find(word); at != std::string_view::npos;
             at = name.find(word, at + 1))
        {
            const std::size_t end = at + word.size();
            const bool isWord =
                (at == 0 || name[at - 1] == '-') && (end == name.size() || name[end] == '-');
            if (isWord)
            {
                found.emplace_back(at, word);
                break;
            }
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string_view> words;
    for (const auto& [at, word] : found)
    {
        words.push_back(word);
    }
    if (words.empty())
    {
        words.push_back("ok");
    }
    return words;
}

void AddButtonRow(SceneManager& scenes, SceneObject& parent, std::string_view name, float y)
{
    const std::vector<std::string_view> words = ButtonWords(name);
    const float spacing = 270.0f;
    float x = -spacing * static_cast<float>(words.size() - 1) / 2.0f;
    for (const std::string_view word : words)
    {
        AddButton(scenes, parent, std::string(word) + "-button", ButtonCaption(word), {x, y},
                  FaceFor(word));
        x += spacing;
    }
}

SceneObject& ScreenRoot(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    return root;
}

SceneObject& BuildDialog(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = ScreenRoot(scenes, name);
    SceneObject& shade = scenes.CreateObject("shade", root);
    Stretch(shade);
    AddImage(shade, {}, Color{0.0f, 0.0f, 0.0f, 0.6f});
    SceneObject& panel = scenes.CreateObject("panel", root);
    Rect(panel, {1100.0f, 700.0f});
    AddImage(panel, "panel");
    AddLabel<engine::TextLabel>(scenes, panel, "title", Caption(name), {1000.0f, 90.0f},
                                {0.0f, 270.0f}, 56.0f, ArtPalette::INK);
    AddLabel<engine::RichTextLabel>(scenes, panel, "body", "", {980.0f, 380.0f}, {0.0f, 20.0f},
                                    38.0f, ArtPalette::INK);
    AddButtonRow(scenes, panel, name, -260.0f);
    return root;
}

SceneObject& BuildScreen(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = ScreenRoot(scenes, name);
    SceneObject& background = scenes.CreateObject("background", root);
    Stretch(background);
    AddImage(background, "panel_dark");
    AddLabel<engine::TextLabel>(scenes, root, "title", Caption(name), {1600.0f, 110.0f},
                                {0.0f, 440.0f}, 72.0f, ArtPalette::GOLD);
    SceneObject& content = scenes.CreateObject("content", root);
    Rect(content, {1700.0f, 760.0f}, {0.0f, -60.0f});
    return root;
}

SceneObject& BuildWidget(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    const bool isRow = Has(name, "row");
    Rect(root, isRow ? Vec2{1200.0f, 120.0f} : Vec2{480.0f, 200.0f});
    AddImage(root, isRow ? "panel_dark" : "panel");
    SceneObject& icon = scenes.CreateObject("icon", root);
    Rect(icon, {96.0f, 96.0f}, {isRow ? -520.0f : -160.0f, 0.0f});
    AddImage(icon, {}).SetRaycastTarget(false);
    AddLabel<engine::TextLabel>(
        scenes, root, "label", Caption(name), isRow ? Vec2{900.0f, 90.0f} : Vec2{300.0f, 90.0f},
        {isRow ? 40.0f : 50.0f, 0.0f}, 36.0f, isRow ? ArtPalette::BONE : ArtPalette::INK);
    return root;
}

SceneObject& BuildButton(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    Rect(root, {240.0f, 88.0f});
    const std::vector<std::string_view> words = ButtonWords(name);
    AddImage(root, Has(name, "gold") ? "button_gold" : FaceFor(words.front()));
    root.AddComponent<engine::Button>();
    root.AddComponent<BasicButton>();
    const std::string caption = ButtonCaption(words.front());
    AddLabel<engine::TextLabel>(scenes, root, "label", caption, {220.0f, 70.0f}, {},
                                CaptionSize(caption), ArtPalette::BONE);
    if (Has(name, "cost"))
    {
        // The price beside the caption: a health or a gold icon and its number.
        SceneObject& icon = scenes.CreateObject("cost-icon", root);
        Rect(icon, {48.0f, 48.0f}, {80.0f, 0.0f});
        AddImage(icon, Has(name, "health") ? "health_icon" : "coin").SetRaycastTarget(false);
        AddLabel<engine::TextLabel>(scenes, root, "cost", "0", {60.0f, 60.0f}, {80.0f, -30.0f},
                                    28.0f, ArtPalette::BONE);
    }
    return root;
}

SceneObject& BuildButtonBar(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = ScreenRoot(scenes, name);
    SceneObject& strip = scenes.CreateObject("bar", root);
    engine::RectTransform& rect = Rect(strip, {0.0f, 140.0f});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({});
    AddImage(strip, "panel_dark");
    AddButtonRow(scenes, strip, name, 0.0f);
    return root;
}

SceneObject& BuildTile(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    Rect(root, {300.0f, 400.0f});
    std::string_view frame = "frame_ability";
    const char* leftIcon = "attack_icon";
    const char* rightIcon = "health_icon";
    if (Has(name, "monster"))
    {
        frame = "frame_monster";
    }
    else if (Has(name, "minion"))
    {
        frame = "frame_minion";
    }
    else if (Has(name, "item"))
    {
        frame = "frame_item";
        rightIcon = "shield";
    }
    else
    {
        leftIcon = "bolt";
        rightIcon = "deck_icon";
    }
    SceneObject& frameObject = scenes.CreateObject("frame", root);
    Stretch(frameObject);
    AddImage(frameObject, frame);
    SceneObject& art = scenes.CreateObject("art", root);
    Rect(art, {220.0f, 200.0f}, {0.0f, 20.0f});
    AddImage(art, {}, Color{1.0f, 1.0f, 1.0f, 1.0f}).SetRaycastTarget(false);
    AddLabel<engine::TextLabel>(scenes, root, "name", "", {240.0f, 40.0f}, {0.0f, 159.0f}, 28.0f,
                                ArtPalette::INK);
    for (const auto& [side, x, icon] :
         {std::tuple{"left", -94.0f, leftIcon}, std::tuple{"right", 94.0f, rightIcon}})
    {
        SceneObject& iconObject = scenes.CreateObject(std::string(side) + "-icon", root);
        Rect(iconObject, {40.0f, 40.0f}, {x, -112.0f});
        AddImage(iconObject, icon).SetRaycastTarget(false);
        AddLabel<engine::TextLabel>(scenes, root, side, "", {64.0f, 50.0f}, {x, -148.0f}, 40.0f,
                                    ArtPalette::BONE);
    }
    if (Has(name, "ability"))
    {
        // A reused ability view strips what code added to it during its last use.
        auto& reusable = root.AddComponent<ReusableAsset>();
        reusable.DoReuse().Subscribe([&reusable] { reusable.TriggerReuseAction(); });
    }
    return root;
}

SceneObject& BuildWorldIcon(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    std::string_view sprite = "ping_icon";
    if (Has(name, "gem"))
    {
        sprite = "gem";
    }
    else if (Has(name, "prohibited"))
    {
        sprite = "icon_disarm";
    }
    else if (Has(name, "defended"))
    {
        sprite = "defended_icon";
    }
    else if (Has(name, "xp"))
    {
        sprite = "xp_orb";
    }
    else if (Has(name, "coin"))
    {
        sprite = "coin";
    }
    else if (Has(name, "spider"))
    {
        sprite = "spider_icon";
    }
    else if (Has(name, "delete") || Has(name, "discarded"))
    {
        sprite = "icon_disarm";
    }
    else if (Has(name, "attack"))
    {
        sprite = "attack_icon";
    }
    else if (Has(name, "buff"))
    {
        sprite = "icon_resilient";
    }
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(CoreSprite(sprite));
    renderer.SetSortingOrder(10);
    return root;
}

SceneObject& BuildText(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(20);
    Rect(root, {600.0f, 200.0f});
    AddLabel<engine::RichTextLabel>(scenes, root, "text", "", {600.0f, 200.0f}, {}, 64.0f,
                                    ArtPalette::BONE);
    return root;
}

SceneObject& BuildShade(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = ScreenRoot(scenes, name);
    SceneObject& shade = scenes.CreateObject("shade", root);
    Stretch(shade);
    AddImage(shade, {}, Color{0.0f, 0.0f, 0.0f, 0.7f});
    return root;
}

SceneObject& BuildEffect(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    if (const EffectRecipe* recipe = EffectRecipes::Find(name))
    {
        EffectRecipes::Attach(root, *recipe, static_cast<std::int32_t>(ArtPalette::NameHash(name)));
    }
    else
    {
        // Effects without particles of their own (the spell animation) show a soft glow that
        // the view tints and scales.
        auto& renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(CoreSprite("glow"));
        renderer.SetSortingOrder(30);
    }
    return root;
}

SceneObject& BuildFigure(SceneManager& scenes, const engine::AssetPack& /*pack*/,
                         std::string_view name)
{
    // The rig sits one level below the template's root, where the views look for it.
    SceneObject& root = scenes.CreateObject(std::string(name));
    SceneObject& body = scenes.CreateObject("figure", root);
    FigureRigs::AttachFigure(body, name);
    return root;
}

bool IsWorldIcon(std::string_view name)
{
    static constexpr std::array<std::string_view, 13> ICONS{
        "gem",        "defended-icon", "prohibited-icon",       "spider",
        "ping",       "stylized-ping", "flying-sprite",         "delete-tile-icon",
        "xp-orb",     "buff-icon",     "next-tile-discarded-x", "spinning-coin",
        "attack-icon"};
    return std::find(ICONS.begin(), ICONS.end(), name) != ICONS.end();
}

} // namespace

TemplateKind TemplateBuilders::KindOf(std::string_view pack, std::string_view name)
{
    if (pack == "effects")
    {
        return TemplateKind::Effect;
    }
    if (pack == "spinemonsters" || pack == "intro")
    {
        return TemplateKind::Figure;
    }
    if (IsWorldIcon(name))
    {
        return TemplateKind::WorldIcon;
    }
    if (name == "shade" || name == "sprite-based-shade" || name == "unmask-focuser")
    {
        return TemplateKind::Shade;
    }
    if (name == "top-bar" || Has(name, "progress") || name.ends_with("buttons") ||
        Has(name, "tool-tip") || Has(name, "tooltip"))
    {
        return TemplateKind::Widget;
    }
    if (name.ends_with("-tile"))
    {
        return TemplateKind::Tile;
    }
    if (Has(name, "text") && !Has(name, "icon"))
    {
        return TemplateKind::Text;
    }
    if (Has(name, "button") && !Has(name, "group") && !Has(name, "bar"))
    {
        return TemplateKind::Button;
    }
    if (name.ends_with("-bar") || Has(name, "bottom-bar") || Has(name, "button-group") ||
        Has(name, "-bar-view"))
    {
        return TemplateKind::ButtonBar;
    }
    if (Has(name, "dialog") || Has(name, "Dialog") || Has(name, "popup") || name == "debug-panel" ||
        name == "confirm-hero-screen")
    {
        return TemplateKind::Dialog;
    }
    if (Has(name, "screen") || Has(name, "scene") || name == "new-map" || name == "global-map" ||
        name == "zozedirudu-map" || name == "credits" || name == "encyclopedia" ||
        name == "select-reward" || name == "web-view" || name == "deck-view")
    {
        return TemplateKind::Screen;
    }
    return TemplateKind::Widget;
}

engine::TemplateBuilder TemplateBuilders::For(std::string_view pack, std::string_view name)
{
    if (auto tileView = TileTemplates::For(pack, name))
    {
        return *tileView;
    }
    const TemplateKind kind = KindOf(pack, name);
    return [kind, name = std::string(name)](SceneManager& scenes,
                                            const engine::AssetPack& own) -> SceneObject&
    {
        switch (kind)
        {
        case TemplateKind::Dialog:
            return BuildDialog(scenes, name);
        case TemplateKind::Screen:
            return BuildScreen(scenes, name);
        case TemplateKind::Button:
            return BuildButton(scenes, name);
        case TemplateKind::ButtonBar:
            return BuildButtonBar(scenes, name);
        case TemplateKind::Tile:
            return BuildTile(scenes, name);
        case TemplateKind::WorldIcon:
            return BuildWorldIcon(scenes, name);
        case TemplateKind::Text:
            return BuildText(scenes, name);
        case TemplateKind::Shade:
            return BuildShade(scenes, name);
        case TemplateKind::Effect:
            return BuildEffect(scenes, name);
        case TemplateKind::Figure:
            return BuildFigure(scenes, own, name);
        case TemplateKind::Widget:
            break;
        }
        return BuildWidget(scenes, name);
    };
}

} // namespace game
