/*
 * Builds the scene objects for tiles, hero cards, hero figures and the death marker entirely in
 * code. For matches a pack and name to one build function and wraps it in a builder, so nothing is
 * created until that builder runs. The card builders share one path: an inactive root with a
 * canvas child, helpers that hang pictures, numbers and badges below it, a view component whose
 * handles are pointed at those parts, and activation as the last step. The order in which children
 * are added matters, since later pictures lie over earlier ones.
 */
#include "ui/views/TileTemplates.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "text/Colors.h"
#include "text/L10NFontSwapper.h"
#include "ui/art/ArtPalette.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/views/AbilityView.h"
#include "ui/views/BuffListView.h"
#include "ui/views/HeartView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MinionView.h"
#include "ui/views/MonsterView.h"

#include <string>

namespace game
{
namespace
{

using engine::Color;
using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr float NUMBER_SIZE = 52.0f;
// Side of a number socket. Centred at y -140, a socket spans -178 to -102 and stays 22 units clear
// of the card's foot at -200.
constexpr float SOCKET = 76.0f;
// Where the card frame's own parts are: the name plate across the top and the two number
// sockets at the foot, with the kind's word between them.
constexpr float PLATE_Y = 159.0f;
// Positions are offsets from the card's centre with y pointing up. A 300 by 400 card has its side
// edges 150 and its top and foot 200 from there, and the name room around y 159 covers 139 to 179.
constexpr Vec2 NAME_ROOM{236.0f, 40.0f};
constexpr Vec2 LEFT_SOCKET{-94.0f, -140.0f};
constexpr Vec2 RIGHT_SOCKET{94.0f, -140.0f};
// The plate holds the name alone: the price takes the right socket and the durability pips
// the top of the art window.
constexpr Vec2 ART_WINDOW{240.0f, 220.0f};
// Centred at y 20 and 220 tall, the window runs from y -90 to 130. The overlays of the tile cards
// use this same rectangle, so they move with any change made here.
constexpr Vec2 ART_AT{0.0f, 20.0f};
// The aliases name what a socket is used for. Items and abilities put the price on the right and
// the big number on the left, while units put attack and heart there, so the two pairs do not meet
// on one card.
constexpr Vec2 COST_AT = RIGHT_SOCKET;
// The companion's small abilities under its card: their size as a share of a card and their
// row's centre, just below the sockets.
constexpr float COMPANION_ABILITY_SCALE = 0.24f;
// At scale 0.24 a 400-unit ability is 96 tall, so the row spans y -186 to -282: 8 units below the
// sockets' lower edge at -178, with its top 14 units overlapping the card.
constexpr float COMPANION_ABILITIES_Y = -234.0f;
// The pips' 36-unit strip is centred here, so its top at 112 + 18 = 130 is flush with the top of
// the art window.
constexpr Vec2 PIPS_AT{0.0f, 112.0f};
constexpr Vec2 PRIMARY_AT = LEFT_SOCKET;
constexpr Vec2 HEART_AT = LEFT_SOCKET;
constexpr Vec2 ATTACK_AT = RIGHT_SOCKET;
// Status badges sit on the art window's edges, never over a number; the buffs run along the
// window's foot.
constexpr Vec2 BADGE_TOP_LEFT{-100.0f, 108.0f};
// An 88-unit badge centred at x 100 covers 56 to 144. That keeps it inside the card's edge at 150
// and 12 units away from the middle badge, which ends at 44.
constexpr Vec2 BADGE_TOP_RIGHT{100.0f, 108.0f};
constexpr Vec2 BADGE_TOP_MIDDLE{0.0f, 108.0f};
constexpr Vec2 BADGE_MIDDLE_LEFT{-100.0f, 30.0f};
constexpr Vec2 BADGE_MIDDLE_RIGHT{100.0f, 30.0f};
constexpr Vec2 SHIELD_AT = BADGE_TOP_RIGHT;
constexpr Vec2 ARMOR_AT = BADGE_MIDDLE_RIGHT;
constexpr Vec2 MARK_AT = BADGE_TOP_MIDDLE;
constexpr Vec2 BUFFS_AT{0.0f, -64.0f};
// Slots are 44 units wide, so this step leaves a gap of 6 between neighbours.
constexpr float BUFF_SPACING = 50.0f;
constexpr Color SHADOW_SHEET{0.0f, 0.0f, 0.0f, 0.55f};

// Gives null when the lookup throws AssetKeyNotFoundError, so a template can still be built
// without that piece of art. Other exceptions pass through to the caller.
const engine::Sprite* PackSprite(std::string_view pack, std::string_view name)
{
    try
    {
        return AssetManager::Instance().Asset(pack).FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

// An empty name is a normal request here: callers pass {} for a plain coloured area or for a part
// that starts with no picture, and they get null without a lookup.
const engine::Sprite* CoreSprite(std::string_view name)
{
    if (name.empty())
    {
        return nullptr;
    }
    try
    {
        return AssetManager::Instance().Asset(Assets::ASSET_BUNDLE_CORE_UI).FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

// Reuses the object's RectTransform or adds one, so it can be called again on a finished object,
// as BuildMinion does to place its abilities. The position is written on every call: leaving it
// out moves the object back to zero.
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

// Size and position are in the parent's units, so scaling a parent scales everything below it. The
// companion abilities are shrunk in just this way.
SceneObject& Child(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                   Vec2 position = {})
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    Rect(child, size, position);
    return child;
}

// The picture ignores the pointer, so that a decorative layer does not swallow a tap meant for the
// card beneath it. Builders turn raycasts back on for the few parts that should answer.
engine::Image& Picture(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                       Vec2 position, std::string_view sprite, Color color = Color::White())
{
    SceneObject& child = Child(scenes, parent, std::move(name), size, position);
    auto& image = child.AddComponent<engine::Image>();
    image.SetSprite(CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Sets no text. Centring in the box keeps short and long numbers on the same spot, and the
// returned label lets a caller such as NamePlate adjust it further.
engine::TextLabel& Number(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                          Vec2 position, float fontSize, Color color)
{
    SceneObject& child = Child(scenes, parent, std::move(name), size, position);
    auto& label = child.AddComponent<engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

// A round parchment socket with a brass rim, which every number on a card sits on.
SceneObject& Socket(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 position)
{
    SceneObject& socket = Child(scenes, parent, std::move(name), {SOCKET, SOCKET}, position);
    Picture(scenes, socket, "rim", {SOCKET, SOCKET}, {}, {}, ArtPalette::BRASS_DARK);
    // The ground is 8 units smaller than the rim and is added after it, so a ring of 4 units of
    // brass stays visible.
    Picture(scenes, socket, "ground", {SOCKET - 8.0f, SOCKET - 8.0f}, {}, {},
            ArtPalette::PARCHMENT);
    return socket;
}

// Makes the object fill its parent at whatever size the parent has. The anchors go to opposite
// corners first because the offsets are distances from them; zero offsets then leave no margin.
void Stretch(SceneObject& object)
{
    engine::RectTransform& rect = Rect(object, {});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
}

// Works like Picture but covers the whole parent, so the same call fits a 300 by 400 tile and the
// 360 by 480 hero card.
engine::Image& Sheet(SceneManager& scenes, SceneObject& parent, std::string name, Color color,
                     std::string_view sprite = {})
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    Stretch(child);
    auto& image = child.AddComponent<engine::Image>();
    image.SetSprite(CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// A card's root carries its view and nothing else the view could clear away; the drawing sits
// on a world-space canvas child of the card's size. The root is built inactive so that the
// view's own start-up runs once its parts are in place.
SceneObject& CardRoot(SceneManager& scenes, std::string_view name,
                      Vec2 size = {TileTemplates::WIDTH, TileTemplates::HEIGHT})
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    root.SetActive(false);
    Rect(root, size);
    SceneObject& card = Child(scenes, root, "card", size);
    auto& canvas = card.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    // The root is still inactive when it is returned. The caller has to add the view, fill its
    // handles and then activate the root itself.
    return root;
}

// Finds the canvas child by the name CardRoot gave it. The result is dereferenced unchecked, so
// pass only a root made by CardRoot and keep both names the same.
SceneObject& CardOf(SceneObject& root)
{
    return *root.FindChild("card");
}

// At 324 by 424 the glow stands out 12 units on each side of the card. Builders add it before the
// card's frame, so that only this border shows. It starts hidden; TileView::ShowHighlight gives it
// a colour and switches it on.
engine::Image& HighlightFrame(SceneManager& scenes, SceneObject& root)
{
    SceneObject& frame = Child(scenes, root, "highlight",
                               {TileTemplates::WIDTH + 24.0f, TileTemplates::HEIGHT + 24.0f});
    auto& image = frame.AddComponent<engine::Image>();
    image.SetSprite(CoreSprite("glow"));
    image.SetRaycastTarget(false);
    frame.SetActive(false);
    return image;
}

// The arrow's centre is at 200 + 48 = 248, so its 72 units span 212 to 284 and it floats 12 units
// above the card's top edge. It is returned hidden.
SceneObject& SelectionArrow(SceneManager& scenes, SceneObject& root)
{
    engine::Image& arrow = Picture(scenes, root, "selection-arrow", {72.0f, 72.0f},
                                   {0.0f, TileTemplates::HEIGHT / 2.0f + 48.0f},
                                   CoreUiAssetsLoader::DownArrow, ArtPalette::GOLD);
    arrow.Object().SetActive(false);
    return arrow.Object();
}

// The tile's name across the plate, on one line.
engine::TextLabel& NamePlate(SceneManager& scenes, SceneObject& card)
{
    engine::TextLabel& name = Number(scenes, card, "name", NAME_ROOM, {0.0f, PLATE_Y},
                                     TileView::NAME_SIZE, Colors::Text::DarkBrownText);
    name.SetFont(L10NFontSwapper::bold);
    name.SetWrapping(false);
    // With rich text off, characters in a name that look like markup are shown as they are.
    name.SetRichText(false);
    return name;
}

// The price: a coin filling the right socket with the number on it.
SceneObject& Cost(SceneManager& scenes, SceneObject& root, engine::Handle<engine::Image>* coin,
                  engine::Handle<engine::TextGraphic>& text)
{
    SceneObject& cost = Child(scenes, root, "cost", {SOCKET, SOCKET}, COST_AT);
    engine::Image& icon =
        Picture(scenes, cost, "coin", {SOCKET, SOCKET}, {}, CoreUiAssetsLoader::ICON_COIN);
    // Optional: the ability view is given a handle to its coin, while the item builder passes
    // null.
    if (coin != nullptr)
    {
        *coin = icon;
    }
    text = Number(scenes, cost, "cost-text", {SOCKET, SOCKET}, {0.0f, -2.0f}, NUMBER_SIZE - 8.0f,
                  Colors::Text::DarkBrownText);
    return cost;
}

// The big number with its icon in the bottom left corner.
SceneObject& Primary(SceneManager& scenes, SceneObject& root, engine::Handle<engine::Image>& icon,
                     engine::Handle<engine::TextGraphic>& text)
{
    SceneObject& primary = Child(scenes, root, "primary", {96.0f, 96.0f}, PRIMARY_AT);
    // A light ground in the dark socket, so that the dark numbers read as well as the white.
    Picture(scenes, primary, "ground", {SOCKET + 24.0f, SOCKET + 24.0f}, {}, "glow",
            ArtPalette::PARCHMENT);
    // The icon starts without a sprite and is handed out through a handle, because which attribute
    // it stands for depends on the tile being shown.
    icon = Picture(scenes, primary, "icon", {84.0f, 84.0f}, {}, {});
    text = Number(scenes, primary, "value", {96.0f, 96.0f}, {0.0f, -2.0f}, NUMBER_SIZE,
                  Color::White());
    return primary;
}

// Children are added from back to front: highlight, frame, art, the prohibited overlay, then the
// name and the numbers. The overlay therefore darkens the art but not the name or the price;
// moving a call changes what covers what.
SceneObject& BuildItem(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = CardRoot(scenes, name);
    SceneObject& card = CardOf(root);
    engine::Image& highlight = HighlightFrame(scenes, card);
    engine::Image& frame = Sheet(scenes, card, "frame", Color::White(), "frame_item");
    // The picture sits a little low, under the durability pips.
    engine::Image& art = Picture(scenes, card, "art", {184.0f, 184.0f}, {0.0f, 6.0f}, {});
    engine::Image& prohibited =
        Picture(scenes, card, "prohibited", ART_WINDOW, ART_AT, {}, SHADOW_SHEET);
    // The mark is a child of the dark sheet, so switching the sheet's object shows or hides both
    // together.
    Picture(scenes, prohibited.Object(), "mark", {140.0f, 140.0f}, {},
            CoreUiAssetsLoader::ICON_DISARM);
    prohibited.Object().SetActive(false);
    // The view is added while the root is inactive. On an active root it could start before the
    // handles below are filled.
    auto& view = root.AddComponent<ItemView>();
    view.Highlight = highlight;
    view.NameText = NamePlate(scenes, card);
    view.Frame = frame;
    view.Sprite = art;
    view.ProhibitedOverlay = prohibited.Object();
    view.CostContainer = Cost(scenes, card, nullptr, view.CostText);
    view.PrimaryAttributeContainer =
        Primary(scenes, card, view.PrimaryAttributeImage, view.PrimaryAttributeText);
    view.PiercingIcon = Picture(scenes, card, "piercing", {56.0f, 56.0f}, BADGE_TOP_LEFT,
                                CoreUiAssetsLoader::ICON_PIERCE);
    view.PiercingIcon->Object().SetActive(false);
    SceneObject& pips = Child(scenes, card, "durability", {120.0f, 32.0f}, PIPS_AT);
    Picture(scenes, pips, "strip", {120.0f, 36.0f}, {}, {}, ArtPalette::PARCHMENT);
    // Pips 0, 1 and 2 land at x -36, 0 and 36, so the row is centred for three of them. A
    // different MAX_DURABILITY needs another starting offset.
    for (int i = 0; i < ItemView::MAX_DURABILITY; ++i)
    {
        // Dots, as the tutorial calls them.
        Picture(scenes, pips, "pip-rim-" + std::to_string(i), {30.0f, 30.0f},
                {-36.0f + 36.0f * static_cast<float>(i), 0.0f}, "pip_dot", ArtPalette::INK);
        // Only the inner pip goes into DurabilityIcons, from left to right, so index i is the pip
        // at that place. The rim, 8 units wider, has no handle and stays as it is when the view
        // changes a pip.
        view.DurabilityIcons.emplace_back(
            &Picture(scenes, pips, "pip-" + std::to_string(i), {22.0f, 22.0f},
                     {-36.0f + 36.0f * static_cast<float>(i), 0.0f}, "pip_dot", ArtPalette::BRASS));
    }
    view.DurabilityContainer = pips;
    view.SelectionArrow = SelectionArrow(scenes, card);
    root.SetActive(true);
    return root;
}

// BuildMinion calls this too for its companion abilities, so a change here also alters those small
// copies.
SceneObject& BuildAbility(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = CardRoot(scenes, name);
    SceneObject& card = CardOf(root);
    engine::Image& highlight = HighlightFrame(scenes, card);
    // Both glows are 340 by 440 and are added before the background, so what shows of them is a
    // border of 20 units around the card, wider than the highlight's 12.
    engine::Image& bless =
        Picture(scenes, card, "blessing-glow", {340.0f, 440.0f}, {}, "glow", ArtPalette::HOLY);
    engine::Image& curse =
        Picture(scenes, card, "curse-glow", {340.0f, 440.0f}, {}, "glow", ArtPalette::SHADOW);
    engine::Image& background = Sheet(scenes, card, "background", Color::White(),
                                      CoreUiAssetsLoader::AbilityTileBackground);
    // The background is the card's one pointer target. The other pictures, sheets and labels built
    // here have raycasts off, so a tap on them reaches this image.
    background.SetRaycastTarget(true);
    // Clear, and so invisible, until it is given a colour. It lies over the background but under
    // the frame and the icon, which keep their own colours when a tint is set.
    engine::Image& tint = Sheet(scenes, card, "tint", Color::Clear());
    engine::Image& frame = Sheet(scenes, card, "frame", Color::White(), "frame_ability");
    engine::Image& icon = Picture(scenes, card, "icon", {200.0f, 200.0f}, {0.0f, 16.0f}, {});
    auto& view = root.AddComponent<AbilityView>();
    view.Highlight = highlight;
    view.NameText = NamePlate(scenes, card);
    view.blessingFx = bless;
    view.curseFx = curse;
    view.Background = background;
    view.Frame = frame;
    view.AbilityTint = tint;
    view.Icon = icon;
    view.CostContainer = Cost(scenes, card, &view.CostIcon, view.CostText);
    view.PrimaryAttributeContainer =
        Primary(scenes, card, view.PrimaryAttributeImage, view.PrimaryAttributeText);
    // Unlimited uses show in the window's corner, clear of the price in the right socket.
    SceneObject& infinity = Socket(scenes, card, "infinity", BADGE_TOP_RIGHT);
    Number(scenes, infinity, "sign", {SOCKET, SOCKET}, {0.0f, 4.0f}, NUMBER_SIZE,
           Colors::Text::DarkBrownText)
        .SetText("\xE2\x88\x9E");
    view.InfinitySymbol = infinity;
    // The overlay is added after the name and the numbers, yet it spans only y -90 to 130. It
    // darkens the icon and leaves the name plate above and the numbers in the sockets below
    // readable.
    engine::Image& recharge =
        Picture(scenes, card, "recharge", ART_WINDOW, ART_AT, {}, SHADOW_SHEET);
    Picture(scenes, recharge.Object(), "hourglass", {120.0f, 120.0f}, {0.0f, 40.0f},
            CoreUiAssetsLoader::ICON_SLEEP, Color{1.0f, 1.0f, 1.0f, 0.5f});
    view.RechargeText = Number(scenes, recharge.Object(), "turns", {200.0f, 120.0f}, {0.0f, -40.0f},
                               96.0f, ArtPalette::BONE);
    recharge.Object().SetActive(false);
    view.RechargeOverlay = recharge.Object();
    view.SelectionArrow = SelectionArrow(scenes, card);
    // A reused ability view strips what code added to it during its last use.
    auto& reusable = root.AddComponent<ReusableAsset>();
    // The callback holds the component by reference, so it must not run after the component is
    // gone. It is subscribed through that same component, which ties the two together.
    reusable.DoReuse().Subscribe([&reusable] { reusable.TriggerReuseAction(); });
    root.SetActive(true);
    return root;
}

// Shared by the unit cards and the hero card. Each part is built with raycasts off; BuildHeroCard
// turns them on again for BackgroundHeart and so relies on that handle being set here.
HeartView& Heart(SceneManager& scenes, SceneObject& parent, Vec2 position)
{
    SceneObject& heartObject = Child(scenes, parent, "heart", {100.0f, 100.0f}, position);
    auto& heart = heartObject.AddComponent<HeartView>();
    engine::Image& glow =
        Picture(scenes, heartObject, "glow", {150.0f, 150.0f}, {}, "glow", ArtPalette::HEALTH);
    glow.Object().SetActive(false);
    heart.FullHealthGlow = glow.Object();
    heart.BackgroundHeart = Picture(scenes, heartObject, "outline", {100.0f, 100.0f}, {},
                                    CoreUiAssetsLoader::ICON_HEALTH, Color{0.3f, 0.3f, 0.3f, 1.0f});
    engine::Image& fill =
        Picture(scenes, heartObject, "fill", {100.0f, 100.0f}, {}, CoreUiAssetsLoader::ICON_HEALTH);
    // The fill has the same sprite and size as the dark heart behind it. Where a vertical fill is
    // less than full, the dark heart shows through as the missing health.
    fill.SetFillMethod(engine::FillMethod::Vertical);
    heart.ForegroundHeart = fill;
    heart.HealthValue = Number(scenes, heartObject, "value", {100.0f, 100.0f}, {0.0f, 2.0f},
                               NUMBER_SIZE, Color::White());
    engine::Image& regen =
        Picture(scenes, heartObject, "regen", {40.0f, 40.0f}, {40.0f, 40.0f}, "lifesteal_icon");
    regen.Object().SetActive(false);
    heart.regenIcon = regen.Object();
    return heart;
}

// Creates all MAX_SHOWN slots at once and hides them. The "list" object must hold nothing but
// slots, because BuildHeroCard walks its children and expects an Image on each one.
BuffListView& Buffs(SceneManager& scenes, SceneObject& parent, Vec2 position)
{
    SceneObject& container = Child(scenes, parent, "buffs", {240.0f, 56.0f}, position);
    auto& list = container.AddComponent<BuffListView>();
    SceneObject& slots = Child(scenes, container, "list", {240.0f, 56.0f});
    for (int i = 0; i < BuffListView::MAX_SHOWN; ++i)
    {
        // Centres the row for any number of slots. Dividing by 2.0f keeps the half for even
        // counts: with four slots, the first would sit at 50 * (0 - 1.5) = -75 and the last at 75.
        SceneObject& slot = Child(
            scenes, slots, "slot-" + std::to_string(i), {44.0f, 44.0f},
            {BUFF_SPACING * (static_cast<float>(i) - (BuffListView::MAX_SHOWN - 1) / 2.0f), 0.0f});
        slot.AddComponent<engine::Image>().SetRaycastTarget(false);
        auto& info = slot.AddComponent<BuffInfoView>();
        Picture(scenes, slot, "number-ground", {26.0f, 26.0f}, {16.0f, -14.0f}, {},
                ArtPalette::INK);
        info.NumericRepresentationText =
            Number(scenes, slot, "number", {26.0f, 26.0f}, {16.0f, -14.0f}, 24.0f, Color::White());
        slot.SetActive(false);
    }
    list.BuffList = slots;
    return list;
}

// Returns the badge hidden. Its children stay active, so activating the badge object alone shows
// all of it. Pass null as text for a badge that is a plain sign without a number.
SceneObject& Badge(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 position,
                   std::string_view icon, engine::Handle<engine::TextGraphic>* text)
{
    SceneObject& badge = Child(scenes, parent, std::move(name), {88.0f, 88.0f}, position);
    // The picture is darkened a little so that the white number on it reads.
    Picture(scenes, badge, "icon", {88.0f, 88.0f}, {}, icon, Color{0.75f, 0.75f, 0.75f, 1.0f});
    if (text != nullptr)
    {
        *text = Number(scenes, badge, "value", {88.0f, 88.0f}, {0.0f, -2.0f}, NUMBER_SIZE,
                       Color::White());
    }
    badge.SetActive(false);
    return badge;
}

// The parts of a unit card shared by monsters and minions; the frame says which.
MonsterView& AddMonsterParts(SceneManager& scenes, SceneObject& root, SceneObject& card,
                             std::string_view frame)
{
    // The root parameter receives the MonsterView and the card parameter receives the drawing.
    // BuildMonster passes two different objects, while BuildMinion passes its unit for both.
    engine::Image& highlight = HighlightFrame(scenes, card);
    SceneObject& container =
        Child(scenes, card, "container", {TileTemplates::WIDTH, TileTemplates::HEIGHT});
    engine::Image& background = Sheet(scenes, container, "background", Color::White(), frame);
    background.SetRaycastTarget(true);
    // This picture is named "ground" but is what the view gets as its Sprite. It starts as a faint
    // dark patch with no sprite of its own.
    engine::Image& sprite = Picture(scenes, background.Object(), "ground", {236.0f, 240.0f},
                                    {0.0f, 14.0f}, {}, Color{0.0f, 0.0f, 0.0f, 0.18f});
    engine::Image& burn = Picture(scenes, container, "burn", ART_WINDOW, ART_AT, {},
                                  ArtPalette::BURN.WithAlpha(0.3f));
    engine::Image& corruption = Picture(scenes, container, "corruption", ART_WINDOW, ART_AT, {},
                                        ArtPalette::SHADOW.WithAlpha(0.35f));
    engine::Image& freeze = Picture(scenes, container, "freeze", ART_WINDOW, ART_AT, {},
                                    ArtPalette::ICE.WithAlpha(0.4f));
    engine::Image& death = Picture(scenes, container, "death-overlay", ART_WINDOW, ART_AT, {},
                                   ArtPalette::BLOOD.WithAlpha(0.4f));
    // The four sheets cover the same window and are translucent, so the picture and the other
    // effects still show through when several are on. They start hidden, and the view gets their
    // objects to switch them.
    for (engine::Image* sheet : {&burn, &corruption, &freeze, &death})
    {
        sheet->Object().SetActive(false);
    }
    auto& view = root.AddComponent<MonsterView>();
    view.Highlight = highlight;
    // The name hangs on the card rather than on the container, so hiding or moving the container
    // leaves it in place.
    view.NameText = NamePlate(scenes, card);
    view.Container = container;
    view.Background = background;
    view.Sprite = sprite;
    view.BurnShader = burn.Object();
    view.corruptionShader = corruption.Object();
    view.FreezeEffect = freeze.Object();
    view.DeathOverlay = death.Object();
    view.HealthView = &Heart(scenes, container, HEART_AT);
    view.ShieldIcon = Badge(scenes, container, "shield", SHIELD_AT, CoreUiAssetsLoader::ICON_ARMOR,
                            &view.ShieldText);
    // The shield badge must be assigned before this line, which attaches the picture to it. As the
    // badge's child it can be seen only while the shield is shown.
    engine::Image& pierced = Picture(scenes, *view.ShieldIcon, "pierced", {48.0f, 48.0f},
                                     {30.0f, 30.0f}, CoreUiAssetsLoader::ICON_PIERCE);
    view.BlockProhibited = pierced.Object();
    view.ArmorWidget = Badge(scenes, container, "armor", ARMOR_AT,
                             CoreUiAssetsLoader::ICON_RESILIENT, &view.ArmorText);
    view.AttackIcon = Badge(scenes, container, "attack", ATTACK_AT, CoreUiAssetsLoader::ICON_ATTACK,
                            &view.Attack);
    engine::Image& elite = Picture(scenes, container, "boss", {72.0f, 72.0f}, BADGE_TOP_LEFT,
                                   "perk_icon", ArtPalette::GOLD);
    elite.Object().SetActive(false);
    view.EliteIcon = elite;
    view.SpecialIcon = Badge(scenes, container, "special", BADGE_TOP_MIDDLE, "perk_icon", nullptr);
    view.WarningIcon = Badge(scenes, container, "warning", BADGE_MIDDLE_LEFT,
                             CoreUiAssetsLoader::ICON_WOUNDED, nullptr);
    view.markedGraphic = Badge(scenes, container, "marked", MARK_AT, "ping_icon", nullptr);
    BuffListView& buffs = Buffs(scenes, container, BUFFS_AT);
    view.BuffContainer = buffs.Object();
    view.BuffListView = buffs;
    return view;
}

SceneObject& BuildMonster(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = CardRoot(scenes, name);
    // The MonsterView lands on the root itself here, unlike in a minion, where it sits on a child
    // of the card.
    AddMonsterParts(scenes, root, CardOf(root), "frame_monster");
    root.SetActive(true);
    return root;
}

SceneObject& BuildMinion(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = CardRoot(scenes, name);
    SceneObject& card = CardOf(root);
    SceneObject& unit = Child(scenes, card, "unit", {TileTemplates::WIDTH, TileTemplates::HEIGHT});
    // The unit serves as root and card at once, so a complete MonsterView lives inside the
    // minion's card and supplies its frame, heart, badges and buffs.
    MonsterView& embedded = AddMonsterParts(scenes, unit, unit, "frame_minion");
    // The minion's own attack number takes the same socket as the embedded unit's attack badge,
    // which AddMonsterParts leaves hidden.
    SceneObject& attack = Child(scenes, card, "attack", {88.0f, 88.0f}, RIGHT_SOCKET);
    Picture(scenes, attack, "icon", {88.0f, 88.0f}, {}, CoreUiAssetsLoader::ICON_ATTACK);
    engine::TextLabel& attackValue =
        Number(scenes, attack, "value", {88.0f, 88.0f}, {0.0f, -2.0f}, NUMBER_SIZE, Color::White());
    // A companion's three abilities hang small just under its card, tucked up to the card's
    // foot so that, in the belt at the bottom of the screen, they stay inside it.
    SceneObject& abilities = Child(scenes, card, "companion-abilities",
                                   {300.0f, COMPANION_ABILITY_SCALE * TileTemplates::HEIGHT},
                                   {0.0f, COMPANION_ABILITIES_Y});
    for (int i = 0; i < 3; ++i)
    {
        // BuildAbility returns a finished, active object with a root of its own, which is then
        // moved under the row. Scale and position are set after the move so that they count from
        // the row.
        SceneObject& small = BuildAbility(scenes, CoreUiAssetsLoader::ABILITY_TILE);
        small.SetParent(&abilities, false);
        small.GetTransform().SetLocalScale(
            {COMPANION_ABILITY_SCALE, COMPANION_ABILITY_SCALE, 1.0f});
        // The centres are at x -100, 0 and 100. The rect keeps its full 300 by 400 and the scale
        // brings the width down to 72, leaving 28 units between neighbours.
        Rect(small, {TileTemplates::WIDTH, TileTemplates::HEIGHT},
             {-100.0f + 100.0f * static_cast<float>(i), 0.0f});
    }
    // Each ability stays active itself, so switching this one object shows or hides all three.
    abilities.SetActive(false);
    auto& view = root.AddComponent<MinionView>();
    // The plate names the minion itself; the embedded unit never writes on it.
    view.NameText = embedded.NameText;
    embedded.NameText = nullptr;
    view.MonsterView = embedded;
    view.AttackIcon = attack;
    view.AttackValue = attackValue;
    view.companionAbilityRoot = abilities;
    view.SelectionArrow = SelectionArrow(scenes, card);
    root.SetActive(true);
    return root;
}

// The hero's card is larger than a tile: the figure stands on it with the heart and the attack
// at its feet and the armour, thorns and bandage on its edges.
SceneObject& BuildHeroCard(SceneManager& scenes, std::string_view name)
{
    constexpr Vec2 SIZE{360.0f, 480.0f};
    SceneObject& root = CardRoot(scenes, name, SIZE);
    SceneObject& face = CardOf(root);
    SceneObject& outline = Child(scenes, face, "outline", SIZE);
    outline.AddComponent<engine::Image>().SetColor(Color::Clear());
    SceneObject& card = Child(scenes, face, "body", SIZE);
    // The frame comes from the heroes pack, whereas Sheet looks only in the core pack, so the
    // sheet is made without a sprite and given one here.
    Sheet(scenes, card, "frame", Color::White()).SetSprite(PackSprite("heroes", "hero_frame"));
    // A clear strip, 24 units high and centred on the card's foot at y -240, so half of it lies
    // above the edge and half below.
    SceneObject& bottom =
        Child(scenes, face, "bottom-edge", {SIZE.x, 24.0f}, {0.0f, -SIZE.y / 2.0f});
    bottom.AddComponent<engine::Image>().SetColor(Color::Clear());
    // The two colour sheets belong to the body, which is added before the heart, the attack and
    // the badges on the face. They colour the card without covering its numbers.
    engine::Image& corruption =
        Sheet(scenes, card, "shadow-form", ArtPalette::SHADOW.WithAlpha(0.4f));
    corruption.Object().SetActive(false);
    engine::Image& death = Sheet(scenes, card, "death-overlay", ArtPalette::BLOOD.WithAlpha(0.4f));
    death.Object().SetActive(false);
    auto& view = root.AddComponent<HeroCardView>();
    view.CardRoot = card;
    view.CardOutline = outline;
    view.BottomEdge = bottom;
    view.corruptionShader = corruption.Object();
    view.DeathOverlay = death.Object();
    // The heart is 100 units tall, so a centre at y -190 puts its lower end exactly on the card's
    // foot at -240.
    view.HeartView = &Heart(scenes, face, {-120.0f, -190.0f});
    SceneObject& attack = Child(scenes, face, "attack", {96.0f, 96.0f}, {120.0f, -190.0f});
    Picture(scenes, attack, "socket", {120.0f, 120.0f}, {}, "glow", ArtPalette::INK);
    // The sword is dimmed under its number, which would not read over the bright blade.
    Picture(scenes, attack, "icon", {96.0f, 96.0f}, {}, CoreUiAssetsLoader::ICON_ATTACK,
            Color{0.45f, 0.45f, 0.45f, 0.85f});
    view.AttackText =
        Number(scenes, attack, "value", {96.0f, 96.0f}, {0.0f, -2.0f}, NUMBER_SIZE, Color::White());
    view.AttackIcon = attack;
    view.ArmorIcon = Badge(scenes, face, "armor", {120.0f, -90.0f}, CoreUiAssetsLoader::ICON_ARMOR,
                           &view.ArmorText);
    engine::Image& pierced = Picture(scenes, *view.ArmorIcon, "pierced", {48.0f, 48.0f},
                                     {30.0f, 30.0f}, CoreUiAssetsLoader::ICON_PIERCE);
    view.BlockProhibited = pierced.Object();
    view.Thorns = Badge(scenes, face, "thorns", {-140.0f, 200.0f}, "icon_resilient", nullptr);
    engine::Image& bandage = Picture(scenes, face, "wounded", {40.0f, 40.0f}, {130.0f, 190.0f},
                                     CoreUiAssetsLoader::ICON_WOUNDED);
    // The scale multiplies the rect, so the 40-unit picture takes up 80 units on the card.
    bandage.Object().GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    bandage.Object().SetActive(false);
    view.WoundedBandaid = bandage.Object();
    BuffListView& buffs = Buffs(scenes, face, {0.0f, -110.0f});
    // The hero's card answers the pointer on its heart and its buffs; a board card's taps belong
    // to the card itself.
    view.HeartView->BackgroundHeart->SetRaycastTarget(true);
    for (engine::SceneObject* slot : buffs.BuffList->Children())
    {
        // The slot's Image is used unchecked; Buffs adds one to each slot.
        slot->GetComponent<engine::Image>()->SetRaycastTarget(true);
    }
    view.BuffContainer = buffs.Object();
    view.BuffListView = buffs;
    root.SetActive(true);
    return root;
}

// A hero's figure: the rig one level below the root, where the card looks for it.
SceneObject& BuildHeroFigure(SceneManager& scenes, std::string_view name)
{
    // No view is added to this root, so the inactive start that the cards need is not used here.
    SceneObject& root = scenes.CreateObject(std::string(name));
    Rect(root, {300.0f, 360.0f});
    SceneObject& body = Child(scenes, root, "figure", {300.0f, 360.0f});
    // The name is passed on whole, including the "-prefab" ending that For matched.
    FigureRigs::AttachFigure(body, name);
    return root;
}

// A single picture raised 40 units above its parent's anchor point. It ignores the pointer, so a
// tap reaches whatever lies beneath it.
SceneObject& BuildDeathIndicator(SceneManager& scenes, std::string_view name)
{
    SceneObject& root = scenes.CreateObject(std::string(name));
    Rect(root, {120.0f, 120.0f}, {0.0f, 40.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetSprite(CoreSprite("deathwish"));
    image.SetRaycastTarget(false);
    return root;
}

} // namespace

std::optional<engine::TemplateBuilder> TileTemplates::For(std::string_view pack,
                                                          std::string_view name)
{
    using Build = SceneObject& (*)(SceneManager&, std::string_view);
    Build build = nullptr;
    // A core-pack name other than these four ends with no builder; it does not go on to the tests
    // for the other packs.
    if (pack == Assets::ASSET_BUNDLE_CORE_UI)
    {
        if (name == CoreUiAssetsLoader::ITEM_TILE)
        {
            build = &BuildItem;
        }
        else if (name == CoreUiAssetsLoader::ABILITY_TILE)
        {
            build = &BuildAbility;
        }
        else if (name == CoreUiAssetsLoader::MONSTER_TILE)
        {
            build = &BuildMonster;
        }
        else if (name == CoreUiAssetsLoader::MinionTile)
        {
            build = &BuildMinion;
        }
    }
    else if (pack == "heroes" && name == HeroAssets::HERO_CARD)
    {
        // The exact card name is tested before the suffix, so it would win if it matched both. A
        // name such as "knight-prefab" fails this test and gets a figure from the next branch.
        build = &BuildHeroCard;
    }
    else if (pack == "heroes" && name.ends_with("-prefab"))
    {
        build = &BuildHeroFigure;
    }
    else if (pack == "dungeonprefabs" && name == DungeonPrefabAssets::DEATH_INDICATOR)
    {
        build = &BuildDeathIndicator;
    }
    if (build == nullptr)
    {
        return std::nullopt;
    }
    // The name is copied into a string because the builder may run long after the caller's view of
    // it has ended. The explicit return type is needed too: without it the lambda would return the
    // object by value instead of a reference.
    return engine::TemplateBuilder(
        [build, name = std::string(name)](SceneManager& scenes,
                                          const engine::AssetPack&) -> SceneObject&
        { return build(scenes, name); });
}

} // namespace game
