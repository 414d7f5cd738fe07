#include "ui/screens/SelectItemScreen.h"

#include "audio/CombatSnapshot.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/TitleBannerPresenter.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/views/TileView.h"

#include <string>
#include <vector>

namespace game
{
namespace
{

// The close-up draws the card at its own scale, which the card's depth shadow from the board
// would take back on every frame: the close-up takes the shadow off.
void LeaveDepthShadowBehind(engine::SceneObject& tile)
{
    if (auto* shadow = tile.GetComponent<DepthDependentShadow>())
    {
        tile.Manager().DestroyImmediate(*shadow);
    }
}

// In the world units of the in-dungeon interface layer: the tile on the left of the middle, its
// words on a panel to its right, all above the bars that slide up from below.
constexpr engine::Vec3 ANCHOR_POSITION{-480.0f, 420.0f, 0.0f};
constexpr engine::Vec2 GLOW_SIZE{900.0f, 1150.0f};
// The tile glow's figure and its size as drawn.
constexpr const char* GLOW_RIG = "tile-glow";
constexpr const char* GLOW_RIG_IDLE = "idle";
constexpr float GLOW_RIG_SIZE = 260.0f;
constexpr engine::Vec2 PANEL_SIZE{1200.0f, 860.0f};
constexpr engine::Vec2 PANEL_POSITION{520.0f, 420.0f};
// The texts keep about 90 clear of the panel's edges, inside its rim.
constexpr engine::Vec2 DESCRIPTION_SIZE{1000.0f, 500.0f};
constexpr engine::Vec2 DESCRIPTION_POSITION{0.0f, 85.0f};
constexpr engine::Vec2 FLAVOR_SIZE{1000.0f, 150.0f};
constexpr engine::Vec2 FLAVOR_POSITION{0.0f, -265.0f};
// Low on the screen, under the bar's buttons: the title banner hangs above the tile.
constexpr engine::Vec2 SPECIAL_SIZE{2000.0f, 110.0f};
constexpr engine::Vec2 SPECIAL_POSITION{0.0f, -770.0f};
constexpr float DESCRIPTION_FONT_SIZE = 72.0f;
constexpr float FLAVOR_FONT_SIZE = 56.0f;
constexpr float SPECIAL_FONT_SIZE = 48.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

engine::Tweens& TweensOf(const engine::Component& component)
{
    return component.Scenes().GetEngine().GetTweens();
}

engine::TextGraphic& AddText(engine::SceneManager& scenes, engine::SceneObject& parent,
                             const char* name, engine::Vec2 size, engine::Vec2 position,
                             float fontSize, bool isRich)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    engine::TextGraphic& text =
        isRich ? static_cast<engine::TextGraphic&>(object.AddComponent<engine::RichTextLabel>())
               : object.AddComponent<engine::TextLabel>();
    text.GetRectTransform().SetSizeDelta(size);
    text.GetRectTransform().SetAnchoredPosition(position);
    text.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    text.SetFontSize(fontSize);
    text.SetWrapping(true);
    text.SetColor(ArtPalette::INK);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

SelectItemScreen* SelectItemScreen::Create(std::shared_ptr<Tile> data, UiSpaceBottomBar* bottomBar,
                                           bool isStandalone)
{
    auto* screen = ChromeTemplates::Take<SelectItemScreen>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::SELECT_ITEM_SCREEN, "close-up");
    if (screen == nullptr)
    {
        return nullptr;
    }
    screen->_data = std::move(data);
    screen->_isStandalone = isStandalone;
    screen->_noBar = false;
    screen->_isOpen = false;
    screen->DismissAction = nullptr;
    screen->MayDismiss = nullptr;
    if (engine::TextGraphic* flavor = screen->TileFlavor())
    {
        flavor->Object().SetActive(false);
    }
    if (engine::TextGraphic* special = screen->SpecialMessage())
    {
        special->Object().SetActive(false);
    }
    screen->Sync();
    screen->_bottomBar = bottomBar;
    if (engine::Image* glow = screen->Glow())
    {
        glow->Object().SetActive(false);
    }
    // A reused close-up holds no view of its last use.
    if (engine::SceneObject* anchor = screen->TileAnchor())
    {
        std::vector<engine::SceneObject*> children;
        for (std::size_t i = 0; i < anchor->ChildCount(); ++i)
        {
            children.push_back(&anchor->Child(i));
        }
        for (engine::SceneObject* child : children)
        {
            child->SetActive(false);
            child->SetParent(nullptr, true);
        }
    }
    screen->_tileView = nullptr;
    return screen;
}

engine::SceneObject& SelectItemScreen::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SELECT_ITEM_SCREEN);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});

    engine::SceneObject& glowObject = scenes.CreateObject("Glow", root);
    auto& glow = glowObject.AddComponent<engine::Image>();
    glow.SetSprite(ChromeTemplates::CoreSprite("glow"));
    glow.GetRectTransform().SetSizeDelta(GLOW_SIZE);
    glow.GetRectTransform().SetAnchoredPosition({ANCHOR_POSITION.x, ANCHOR_POSITION.y});
    glow.SetColor(ArtPalette::BRASS);
    glow.SetRaycastTarget(false);
    // The glow's own figure breathes over the soft light, as large as it.
    engine::SceneObject& pulse = scenes.CreateObject("GlowRig", glowObject);
    pulse.AddComponent<engine::RectTransform>().SetSizeDelta(GLOW_SIZE);
    pulse.GetTransform().SetLocalScale(
        {GLOW_SIZE.x / GLOW_RIG_SIZE, GLOW_SIZE.y / GLOW_RIG_SIZE, 1.0f});
    FigureRigs::AttachFigure(pulse, GLOW_RIG).SetRaycastTarget(false);

    engine::SceneObject& anchor = scenes.CreateObject("TileAnchor", root);
    anchor.GetTransform().SetLocalPosition(ANCHOR_POSITION);

    engine::SceneObject& panelObject = scenes.CreateObject("Panel", root);
    auto& panel = panelObject.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel"));
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);
    panel.GetRectTransform().SetAnchoredPosition(PANEL_POSITION);
    panel.SetRaycastTarget(false);

    engine::TextGraphic& description =
        AddText(scenes, panelObject, "TileDescription", DESCRIPTION_SIZE, DESCRIPTION_POSITION,
                DESCRIPTION_FONT_SIZE, true);
    engine::TextGraphic& flavor = AddText(scenes, panelObject, "TileFlavor", FLAVOR_SIZE,
                                          FLAVOR_POSITION, FLAVOR_FONT_SIZE, false);
    flavor.SetColor(ArtPalette::INK.WithAlpha(0.7f));
    engine::TextGraphic& special = AddText(scenes, root, "SpecialMessage", SPECIAL_SIZE,
                                           SPECIAL_POSITION, SPECIAL_FONT_SIZE, false);
    special.SetColor(ArtPalette::BONE);

    auto& screen = root.AddComponent<SelectItemScreen>();
    screen._tileAnchor = &anchor;
    screen._glow = &glow;
    screen._description = &description;
    screen._flavor = &flavor;
    screen._special = &special;
    return root;
}

SelectItemScreen& SelectItemScreen::NoBar()
{
    _noBar = true;
    return *this;
}

SelectItemScreen& SelectItemScreen::IncludeFlavor()
{
    if (engine::TextGraphic* flavor = TileFlavor())
    {
        flavor->Object().SetActive(true);
    }
    return *this;
}

SelectItemScreen& SelectItemScreen::WithSpecialText(std::string_view text)
{
    if (engine::TextGraphic* special = SpecialMessage())
    {
        special->SetText(text);
        special->Object().SetActive(true);
    }
    return *this;
}

SelectItemScreen& SelectItemScreen::Show()
{
    _shadeView = nullptr;
    _isOpen = true;
    engine::SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* mainUi = directory->MainUi.Get())
        {
            object.SetParent(mainUi, false);
            object.GetTransform().SetLocalPosition({});
            object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    object.SetActive(true);
    CombatSnapshot::Start();
    if (_data != nullptr && _data->GetView() == nullptr)
    {
        BoardPresenter::Get().CreateTileView(*_data);
    }
    _tileView = _data != nullptr ? dynamic_cast<TileView*>(_data->GetView()) : nullptr;
    engine::SceneObject* anchor = TileAnchor();
    if (TileView* view = GetTileView(); view != nullptr && anchor != nullptr)
    {
        engine::SceneObject& tile = view->Object();
        tile.SetActive(true);
        LeaveDepthShadowBehind(tile);
        tile.SetParent(anchor, true);
        engine::Tweens& tweens = TweensOf(*this);
        tweens.Complete(tile);
        engine::ScaleTo(tweens, tile, TILE_SCALE, FLY_SECONDS);
        const engine::Handle<SelectItemScreen> self(this);
        engine::MoveTo(tweens, tile, anchor->GetTransform().Position(), FLY_SECONDS)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete(
                [self]
                {
                    if (SelectItemScreen* live = self.Get(); live != nullptr && live->_isOpen)
                    {
                        live->StartGlow();
                    }
                });
    }
    if (_data != nullptr)
    {
        TitleBannerPresenter::Get().Show(_data->GetName(), BANNER_HEIGHT);
    }
    if (BottomBar() == nullptr && !_noBar)
    {
        _bottomBar = OkCancelBottomBar::Create();
    }
    if (!_isStandalone)
    {
        return *this;
    }
    _shadeView = ShadeView::ShowBehind(object, MiscUtil::DismissUi(this));
    UiStackManager::Push(MAIN, this);
    if (UiSpaceBottomBar* bar = BottomBar())
    {
        bar->Show();
    }
    return *this;
}

void SelectItemScreen::StartGlow()
{
    engine::Image* glow = Glow();
    if (glow == nullptr)
    {
        return;
    }
    glow->Object().SetActive(true);
    if (auto* rig = glow->Object().GetComponentInChildren<engine::SkeletonGraphic>())
    {
        rig->SetAnimation(0, GLOW_RIG_IDLE, true);
    }
    glow->SetColor(glow->GetColor().WithAlpha(0.0f));
    engine::FadeTo(TweensOf(*this), *glow, 1.0f, GLOW_SECONDS);
}

void SelectItemScreen::Sync()
{
    if (engine::TextGraphic* description = TileDescription())
    {
        description->SetText(_data != nullptr ? _data->GetDescription() : std::string());
    }
    if (engine::TextGraphic* flavor = TileFlavor())
    {
        flavor->SetText(_data != nullptr ? _data->Flavor : std::string());
    }
    if (_data != nullptr && _isOpen)
    {
        TitleBannerPresenter::Get().Show(_data->GetName(), BANNER_HEIGHT);
    }
}

ShadeView* SelectItemScreen::GetShade() const
{
    return _shadeView.Get();
}

void SelectItemScreen::Dismiss()
{
    // A screen opened above a standalone close-up owns the banner by now.
    const StackableUi* front = UiStackManager::Peek(MAIN);
    if (!_isStandalone || front == nullptr || front == this)
    {
        TitleBannerPresenter::Get().Dismiss();
    }
    if (const std::function<void()> action = std::move(DismissAction))
    {
        DismissAction = nullptr;
        action();
    }
    if (_isOpen)
    {
        CombatSnapshot::Stop();
    }
    if (UiSpaceBottomBar* bar = BottomBar())
    {
        bar->Dismiss();
    }
    if (ShadeView* shade = GetShade())
    {
        shade->Object().SetActive(false);
    }
    _shadeView = nullptr;
    _isOpen = false;
    if (engine::Image* glow = Glow())
    {
        TweensOf(*this).Kill(glow->Object());
        glow->Object().SetActive(false);
    }
    Object().SetActive(false);
}

void SelectItemScreen::OnGainFocus()
{
    if (UiSpaceBottomBar* bar = BottomBar())
    {
        bar->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    engine::SceneObject* anchor = TileAnchor();
    if (TileView* view = GetTileView(); view != nullptr && anchor != nullptr)
    {
        engine::SceneObject& tile = view->Object();
        TweensOf(*this).Complete(tile);
        LeaveDepthShadowBehind(tile);
        tile.SetParent(anchor, false);
        tile.GetTransform().SetLocalPosition({});
        tile.GetTransform().SetLocalScale({TILE_SCALE, TILE_SCALE, 1.0f});
    }
    if (_data != nullptr)
    {
        TitleBannerPresenter::Get().Show(_data->GetName(), BANNER_HEIGHT);
    }
}

void SelectItemScreen::OnLoseFocus()
{
    if (UiSpaceBottomBar* bar = BottomBar())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

TileView* SelectItemScreen::GetTileView() const
{
    return _tileView.Get();
}

engine::SceneObject* SelectItemScreen::TileAnchor() const
{
    return _tileAnchor.Get();
}

engine::Image* SelectItemScreen::Glow() const
{
    return _glow.Get();
}

engine::TextGraphic* SelectItemScreen::TileDescription() const
{
    return _description.Get();
}

engine::TextGraphic* SelectItemScreen::TileFlavor() const
{
    return _flavor.Get();
}

engine::TextGraphic* SelectItemScreen::SpecialMessage() const
{
    return _special.Get();
}

UiSpaceBottomBar* SelectItemScreen::BottomBar() const
{
    return _bottomBar.Get();
}

} // namespace game
