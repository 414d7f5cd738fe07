/*
 * Puts a confirm button above a card and identifies every showing by a number instead of a
 * pointer. ShowAbove takes a button, hangs it on the card's view and returns a new id, which Hide
 * and Find accept until the button is put away or shown again. Each frame OnUpdate lets the newest
 * visible button answer the confirm key, and OnLateUpdate puts a button away once its card has
 * gone or changed. The list of buttons and the last id are shared by all instances. BuildTemplate
 * makes the plain and the priced variants from the template's name.
 */
#include "ui/chrome/AcceptButton.h"

#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Tile.h"
#include "text/L10NFontSwapper.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game
{
namespace
{

using engine::Vec2;

constexpr std::array<const char*, 3> TEMPLATES{CoreUiAssetsLoader::ACCEPT_BUTTON,
                                               CoreUiAssetsLoader::ACCEPT_BUTTON_WITH_HEALTH_COST,
                                               CoreUiAssetsLoader::ConfirmButtonWithGoldCost};

// The plain button needs no words: a tick says what it does in every language.
constexpr const char* TICK = "\u2713";
constexpr float TICK_SIZE = 96.0f;
constexpr float COST_SIZE = 72.0f;
constexpr float COST_ICON = 84.0f;
// The cost's number on the left half, its icon on the right.
constexpr Vec2 COST_TEXT_AT{-40.0f, 0.0f};
constexpr Vec2 COST_ICON_AT{66.0f, 0.0f};
// A little nearer the camera than the card, so that a hit there finds the button first.
constexpr float NEARER = -2.0f;

bool Names(std::string_view name, std::string_view part)
{
    return name.find(part) != std::string_view::npos;
}

// Every button made so far; a pooled button stays in the list while its object lives.
std::vector<engine::Handle<AcceptButton>>& Made()
{
    static std::vector<engine::Handle<AcceptButton>> made;
    return made;
}

// Counts up before use, so the first showing gets 1 and 0 is left to mean no showing.
AcceptButton::ShownId& LastShown()
{
    static AcceptButton::ShownId last = 0;
    return last;
}

} // namespace

// Returns 0 when the tile has no TileView or no usable button can be had; callers may pass that 0
// to Hide, which then does nothing.
AcceptButton::ShownId AcceptButton::ShowAbove(Tile& tile, const std::string& asset, float raise,
                                              const std::string& label,
                                              std::function<void()> onPress)
{
    auto* view = dynamic_cast<TileView*>(tile.GetView());
    if (view == nullptr)
    {
        return 0;
    }
    AcceptButton* button =
        ChromeTemplates::Take<AcceptButton>(Assets::CoreUiAssets, asset, "accept button", true);
    if (button == nullptr)
    {
        return 0;
    }
    // A button that cannot be pressed is switched off again, not left on show.
    if (button->Button() == nullptr)
    {
        button->Object().SetActive(false);
        return 0;
    }
    engine::SceneObject& card = view->Object();
    engine::SceneObject& object = button->Object();
    object.SetParent(&card, false);
    object.SetAsLastSibling();
    // The height is measured from the card's centre. A card whose top edge is at 100, with a raise
    // of 20, gets its button at 120; a card without a rect counts as half the template height.
    const auto* cardRect = card.GetComponent<engine::RectTransform>();
    const float top =
        cardRect != nullptr ? cardRect->GetRect().Max().y : TileTemplates::HEIGHT / 2.0f;
    object.GetTransform().SetLocalPosition({0.0f, top + raise, NEARER});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.SetActive(true);
    // An empty label leaves the text already on the button.
    if (engine::TextGraphic* text = button->Label(); text != nullptr && !label.empty())
    {
        text->SetText(label);
    }
    engine::Event<>& clicked = button->Button()->OnClick();
    // A reused button must not run the action of an earlier showing. Without a new action,
    // pressing it does nothing.
    clicked.Clear();
    if (onPress)
    {
        clicked.Subscribe(std::move(onPress));
    }
    button->_tileView = view;
    button->_tile = &tile;
    // The new number replaces the old one, so an id kept from an earlier showing of this object no
    // longer finds it.
    button->_shown = ++LastShown();
    auto& made = Made();
    // Entries of destroyed buttons are dropped here, which keeps the list from growing. A pooled
    // button is already listed and is not added twice.
    std::erase_if(made, [](const engine::Handle<AcceptButton>& handle) { return !handle; });
    if (std::find_if(made.begin(), made.end(),
                     [button](const engine::Handle<AcceptButton>& h)
                     { return h.Get() == button; }) == made.end())
    {
        made.emplace_back(button);
    }
    return button->_shown;
}

void AcceptButton::Hide(ShownId shown)
{
    if (AcceptButton* button = Find(shown))
    {
        button->PutAway();
    }
}

AcceptButton* AcceptButton::Find(ShownId shown)
{
    // Buttons put away carry 0 as well, so without this check an id of 0 would match one of them.
    if (shown == 0)
    {
        return nullptr;
    }
    for (const engine::Handle<AcceptButton>& handle : Made())
    {
        AcceptButton* button = handle.Get();
        if (button != nullptr && button->_shown == shown)
        {
            return button;
        }
    }
    return nullptr;
}

// Ids only grow, so the highest one belongs to the latest showing. Buttons put away or hidden
// along with their card are passed over.
AcceptButton* AcceptButton::Newest()
{
    AcceptButton* newest = nullptr;
    for (const engine::Handle<AcceptButton>& handle : Made())
    {
        AcceptButton* button = handle.Get();
        if (button != nullptr && button->_shown != 0 && button->Object().IsActiveInHierarchy() &&
            (newest == nullptr || button->_shown > newest->_shown))
        {
            newest = button;
        }
    }
    return newest;
}

engine::Button* AcceptButton::Button() const
{
    return _button.Get();
}

engine::TextGraphic* AcceptButton::Label() const
{
    return _label.Get();
}

void AcceptButton::PutAway()
{
    // From here on Find no longer matches the old id, and both update methods ignore the button.
    _shown = 0;
    _tileView = nullptr;
    _tile = nullptr;
    if (engine::Button* button = _button.Get())
    {
        button->OnClick().Clear();
    }
    engine::SceneObject& object = Object();
    object.SetActive(false);
    // Takes the button off the card, so that it does not share the card's fate; without a
    // directory it gets no parent.
    ViewLocator* directory = ViewLocator::Instance();
    object.SetParent(directory != nullptr ? &directory->Object() : nullptr, false);
}

// True only when the main channel has the focus and no screen is stacked on it, so a confirm key
// meant for an open screen does not press a card's button.
bool AcceptButton::IsBoardInFront()
{
    const std::string main = UiStackManager::MAIN_UI_CHANNEL;
    return UiStackManager::FocusedChannel() == main && UiStackManager::GetDepth(main) == 0;
}

// Several cards may have a button up at once; one key press goes to the newest alone, through the
// same click event as the pointer.
void AcceptButton::OnUpdate()
{
    if (_shown != 0 && KeyboardManager::Instance().IsConfirmButtonTapped() && IsBoardInFront() &&
        Newest() == this)
    {
        if (engine::Button* button = _button.Get())
        {
            button->Invoke();
        }
    }
}

void AcceptButton::OnLateUpdate()
{
    if (_shown == 0)
    {
        return;
    }
    const TileView* view = _tileView.Get();
    // The view may be destroyed, the button moved elsewhere, or the view given another tile, as
    // happens when views are reused. In each case the button would offer its action over the wrong
    // card.
    if (view == nullptr || Object().Parent() != &view->Object() || view->GetTile() != _tile)
    {
        PutAway();
    }
}

void AcceptButton::Register(engine::AssetCatalog& catalog)
{
    for (const char* name : TEMPLATES)
    {
        catalog.AddTemplate(
            Assets::ASSET_BUNDLE_CORE_UI, name,
            [name](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
            { return BuildTemplate(scenes, name); });
    }
}

engine::SceneObject& AcceptButton::BuildTemplate(engine::SceneManager& scenes,
                                                 std::string_view name)
{
    // The name alone decides the layout. Should it contain both words, the health icon wins.
    const bool costsHealth = Names(name, "health");
    const bool costsGold = Names(name, "gold");
    engine::SceneObject& root = scenes.CreateObject(std::string(name));
    // Its own canvas, so that it draws over the neighbouring cards whatever their order.
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(SORTING_ORDER);
    canvas.GetRectTransform().SetSize({WIDTH, HEIGHT});

    engine::SceneObject& faceObject = scenes.CreateObject("face", root);
    auto& face = faceObject.AddComponent<engine::Image>();
    // One face for every accept button: the icon beside the price says what is paid.
    face.SetSprite(ChromeTemplates::CoreSprite("button_green"));
    face.GetRectTransform().SetSize({WIDTH, HEIGHT});
    // The button sits on the face, and the label and icon let the pointer through, so the whole
    // face takes the press.
    auto& button = faceObject.AddComponent<engine::Button>();

    engine::SceneObject& labelObject = scenes.CreateObject("label", faceObject);
    auto& label = labelObject.AddComponent<engine::TextLabel>();
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    label.SetWrapping(false);
    label.SetRichText(false);
    label.SetFont(L10NFontSwapper::bold);
    label.SetColor(ArtPalette::BONE);
    if (costsHealth || costsGold)
    {
        // Text and icon share the face without overlapping: at a width of 200 the label is 120
        // wide and runs from -100 to 20, while the icon starts at 24.
        label.GetRectTransform().SetSize({WIDTH / 2.0f + 20.0f, HEIGHT});
        label.GetRectTransform().SetAnchoredPosition(COST_TEXT_AT);
        label.SetFontSize(COST_SIZE);
        // Stands until ShowAbove is given a label with the real price.
        label.SetText("-0");
        engine::SceneObject& iconObject = scenes.CreateObject("cost-icon", faceObject);
        auto& icon = iconObject.AddComponent<engine::Image>();
        icon.SetSprite(ChromeTemplates::CoreSprite(costsHealth ? CoreUiAssetsLoader::ICON_HEALTH
                                                               : CoreUiAssetsLoader::ICON_COIN));
        icon.SetRaycastTarget(false);
        icon.GetRectTransform().SetSize({COST_ICON, COST_ICON});
        icon.GetRectTransform().SetAnchoredPosition(COST_ICON_AT);
    }
    else
    {
        label.GetRectTransform().SetSize({WIDTH, HEIGHT});
        label.SetFontSize(TICK_SIZE);
        label.SetText(TICK);
    }

    auto& view = root.AddComponent<AcceptButton>();
    view._button = &button;
    view._label = &label;
    return root;
}

} // namespace game
