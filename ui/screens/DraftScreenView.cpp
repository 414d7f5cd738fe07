#include "ui/screens/DraftScreenView.h"

#include "audio/Sounds.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "model/Tile.h"
#include "presenters/DraftScreen.h"
#include "presenters/TitleBannerPresenter.h"
#include "text/TextCase.h"
#include "text/strings/Shop.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game
{
namespace
{

using between::Part;
using engine::SceneManager;
using engine::SceneObject;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// In the world units of the in-dungeon interface layer: the tiles in a row above the middle,
// far enough apart that the breathing one never touches its neighbours, and the words of the
// selected tile on a panel below them, clear of the bar that slides up from the bottom.
constexpr float SLOT_SPACING = 760.0f;
constexpr float SLOT_Y = 400.0f;
constexpr float TILE_SCALE = 2.0f;
constexpr float PULSE = 1.08f;
constexpr engine::Vec2 PANEL_SIZE{1700.0f, 460.0f};
constexpr engine::Vec2 PANEL_POSITION{0.0f, -360.0f};
constexpr engine::Vec2 NAME_SIZE{1560.0f, 90.0f};
constexpr engine::Vec2 NAME_POSITION{0.0f, 150.0f};
constexpr engine::Vec2 DESCRIPTION_SIZE{1560.0f, 260.0f};
constexpr engine::Vec2 DESCRIPTION_POSITION{0.0f, -40.0f};
constexpr float NAME_FONT_SIZE = 72.0f;
constexpr float DESCRIPTION_FONT_SIZE = 60.0f;
// A long description, in some languages, is set smaller rather than run out of the panel.
constexpr float SMALLEST_DESCRIPTION_FONT_SIZE = 40.0f;

std::vector<engine::Handle<DraftScreenView>>& Shown()
{
    static std::vector<engine::Handle<DraftScreenView>> views;
    return views;
}

void RemoveSelectionPulse(TileView* view)
{
    if (view == nullptr)
    {
        return;
    }
    for (auto* pulse : view->Object().GetComponents<SelectedItemPulse>())
    {
        view->Scenes().DestroyImmediate(*pulse);
    }
}

void SetFitted(engine::RichTextLabel& label, const std::string& text)
{
    label.SetText(text);
    const engine::Vec2 room = label.GetRectTransform().SizeDelta();
    for (float size = DESCRIPTION_FONT_SIZE; size >= SMALLEST_DESCRIPTION_FONT_SIZE; size -= 2.0f)
    {
        label.SetFontSize(size);
        const engine::Vec2 used = label.Layout().Size();
        if (used.x <= room.x && used.y <= room.y)
        {
            return;
        }
    }
}

} // namespace

void DraftModeSelectTileBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Sounds::PlaySound(Sounds::MINT_BOX_TAP);
    auto* view = Object().GetComponent<TileView>();
    if (auto clicked = Clicked; clicked && view != nullptr)
    {
        clicked(*view);
    }
}

SceneObject& DraftScreenView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::DRAFT_SCREEN);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    auto& view = root.AddComponent<DraftScreenView>();
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        SceneObject& anchor = scenes.CreateObject("slot" + std::to_string(slot), root);
        anchor.GetTransform().SetLocalPosition(
            {(static_cast<float>(slot) - 1.0f) * SLOT_SPACING, SLOT_Y, 0.0f});
        view.TileSlots[static_cast<std::size_t>(slot)] = anchor;
    }
    SceneObject& panelObject = Part(scenes, root, "panel", PANEL_SIZE, PANEL_POSITION);
    auto& panel = panelObject.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel"));
    panel.SetRaycastTarget(false);
    auto& name = Part(scenes, panelObject, "name", NAME_SIZE, NAME_POSITION)
                     .AddComponent<engine::TextLabel>();
    name.SetFontSize(NAME_FONT_SIZE);
    name.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    name.SetColor(ArtPalette::INK);
    name.SetRaycastTarget(false);
    view.Name = name;
    auto& description =
        Part(scenes, panelObject, "description", DESCRIPTION_SIZE, DESCRIPTION_POSITION)
            .AddComponent<engine::RichTextLabel>();
    description.SetFontSize(DESCRIPTION_FONT_SIZE);
    description.SetWrapping(true);
    description.SetAlignment(engine::HorizontalAlignment::Center,
                             engine::VerticalAlignment::Middle);
    description.SetColor(ArtPalette::INK);
    description.SetRaycastTarget(false);
    view.Description = description;
    return root;
}

DraftScreenView* DraftScreenView::ShowFor(DraftScreen& screen)
{
    auto* view = ChromeTemplates::Take<DraftScreenView>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::DRAFT_SCREEN, "draft screen");
    if (view == nullptr)
    {
        return nullptr;
    }
    view->Show(screen);
    return view;
}

void DraftScreenView::HideFor(const DraftScreen& screen)
{
    for (const auto& handle : std::vector(Shown()))
    {
        DraftScreenView* view = handle.Get();
        if (view != nullptr && view->_screen.lock().get() == &screen)
        {
            view->Dismiss();
        }
    }
}

DraftScreenView* DraftScreenView::Current()
{
    auto& shown = Shown();
    std::erase_if(shown, [](const auto& handle) { return handle.Get() == nullptr; });
    return shown.empty() ? nullptr : shown.back().Get();
}

void DraftScreenView::Show(DraftScreen& screen)
{
    ClearSlots();
    _screen = screen.weak_from_this();
    _selectedSlotIndex = -1;
    _selectedTile = nullptr;
    _isOpen = true;
    Shown().push_back(engine::Handle<DraftScreenView>(this));
    SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (SceneObject* mainUi = directory->MainUi.Get())
        {
            object.SetParent(mainUi, false);
            object.GetTransform().SetLocalPosition({});
            object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    object.SetActive(true);
    if (auto* name = Name.Get())
    {
        name->SetText(std::string());
    }
    if (auto* description = Description.Get())
    {
        description->SetText(std::string());
    }
    // There is no way out but taking a tile: the bar has no cancel button.
    OkCancelBottomBar* bar = OkCancelBottomBar::Create({}, nullptr, [this] { TakeSelectedTile(); });
    if (bar != nullptr)
    {
        bar->Show();
        if (engine::Button* cancel = bar->CancelButton())
        {
            cancel->Object().SetActive(false);
        }
    }
    _okBar = bar;
    TitleBannerPresenter::Get().Show(StringResource::Shop::CHOOSE_ONE,
                                     TitleBannerPresenter::DEFAULT_HEIGHT);
    _shownAt = Scenes().GetEngine().GetTime().RealTime();
    _shadeView = ShadeView::ShowBehind(object, nullptr);
    const auto& tiles = screen.Model().Tiles;
    _tileCount = static_cast<int>(std::min<std::size_t>(tiles.size(), SLOT_COUNT));
    for (int slot = 0; slot < _tileCount; ++slot)
    {
        Tile& tile = *tiles[static_cast<std::size_t>(slot)];
        DungeonViews::CreateTileView(tile);
        auto* tileView = dynamic_cast<TileView*>(tile.GetView());
        SceneObject* anchor = TileSlots[static_cast<std::size_t>(slot)].Get();
        if (tileView == nullptr || anchor == nullptr)
        {
            continue;
        }
        SceneObject& card = tileView->Object();
        card.SetActive(true);
        card.SetParent(anchor, false);
        card.GetTransform().SetLocalPosition({});
        card.GetTransform().SetLocalScale({TILE_SCALE, TILE_SCALE, 1.0f});
        // Each offer shows its big number and price, as the card does on the board.
        PrimaryAttributeRenderer::AddTo(*tileView).Sync();
        auto& behavior = card.AddComponent<DraftModeSelectTileBehavior>();
        behavior.Slot = slot;
        behavior.Clicked = [this](TileView& clicked) { SelectTile(clicked); };
        _views[static_cast<std::size_t>(slot)] = tileView;
    }
}

void DraftScreenView::OnUpdate()
{
    if (!_isOpen)
    {
        return;
    }
    if (_selectedSlotIndex < 0 &&
        Scenes().GetEngine().GetTime().RealTime() - _shownAt >= FIRST_SELECTION_SECONDS)
    {
        SelectTileInSlot(0);
    }
    ReadKeys();
}

bool DraftScreenView::IsInFront() const
{
    const std::shared_ptr<DraftScreen> screen = _screen.lock();
    return screen != nullptr && UiStackManager::FocusedChannel() == MAIN &&
           UiStackManager::Peek(MAIN) == screen.get();
}

// The draft reads its keys itself, each frame it is the screen in front.
void DraftScreenView::ReadKeys()
{
    if (!IsInFront())
    {
        return;
    }
    const KeyboardManager& keys = KeyboardManager::Instance();
    if (keys.IsRightButtonTapped())
    {
        SelectTileInSlot(std::min(_selectedSlotIndex + 1, _tileCount - 1));
    }
    else if (keys.IsLeftButtonTapped())
    {
        SelectTileInSlot(std::max(_selectedSlotIndex - 1, 0));
    }
    else if (keys.IsConfirmButtonTapped())
    {
        TakeSelectedTile();
    }
}

void DraftScreenView::SelectTileInSlot(int index)
{
    if (!_isOpen || index == _selectedSlotIndex || index < 0 || index >= _tileCount)
    {
        return;
    }
    if (_selectedSlotIndex >= 0)
    {
        RemoveSelectionPulse(SlotView(_selectedSlotIndex));
    }
    _selectedSlotIndex = index;
    TileView* view = SlotView(index);
    _selectedTile = view;
    if (view != nullptr)
    {
        view->Object().AddComponent<SelectedItemPulse>().PulseIntensity = PULSE;
    }
    const std::shared_ptr<DraftScreen> screen = _screen.lock();
    if (screen == nullptr)
    {
        return;
    }
    const Tile& tile = *screen->Model().Tiles[static_cast<std::size_t>(index)];
    if (auto* name = Name.Get())
    {
        name->SetText(TextCase::ToUpper(tile.GetName()));
    }
    if (auto* description = Description.Get())
    {
        SetFitted(*description, tile.GetDescription());
    }
}

void DraftScreenView::SelectTile(TileView& view)
{
    _selectedTile = &view;
    if (const auto* behavior = view.Object().GetComponent<DraftModeSelectTileBehavior>())
    {
        SelectTileInSlot(behavior->Slot);
    }
}

void DraftScreenView::TakeSelectedTile()
{
    const std::shared_ptr<DraftScreen> screen = _screen.lock();
    if (!_isOpen || screen == nullptr || _selectedSlotIndex < 0)
    {
        return;
    }
    // The draft closes this view as it takes the tile, then hands the tile on.
    screen->Confirm(screen->Model().Tiles[static_cast<std::size_t>(_selectedSlotIndex)].get());
}

void DraftScreenView::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    TileView* selected = SlotView(_selectedSlotIndex);
    RemoveSelectionPulse(selected);
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        TileView* view = SlotView(slot);
        if (view == nullptr)
        {
            continue;
        }
        for (auto* behavior : view->Object().GetComponents<DraftModeSelectTileBehavior>())
        {
            Scenes().DestroyImmediate(*behavior);
        }
        // The taken tile's view stays where it is, for the belt to fly it in from there.
        if (view != selected)
        {
            if (Tile* tile = view->GetTile())
            {
                TileViews::Release(*tile);
            }
        }
    }
    TitleBannerPresenter::Get().Dismiss();
    _selectedTile = nullptr;
    ScreenChrome::Dismiss(_shadeView, _okBar);
    std::erase_if(Shown(), [this](const auto& handle) { return handle.Get() == this; });
    Object().SetActive(false);
}

void DraftScreenView::ClearSlots()
{
    // A reused screen lets go of what its last draft left in its slots.
    for (const auto& slot : TileSlots)
    {
        SceneObject* anchor = slot.Get();
        if (anchor == nullptr)
        {
            continue;
        }
        std::vector<SceneObject*> children;
        for (std::size_t i = 0; i < anchor->ChildCount(); ++i)
        {
            children.push_back(&anchor->Child(i));
        }
        for (SceneObject* child : children)
        {
            child->SetActive(false);
            child->SetParent(nullptr, true);
        }
    }
    _views = {};
    _tileCount = 0;
}

OkCancelBottomBar* DraftScreenView::Bar() const
{
    return _okBar.Get();
}

TileView* DraftScreenView::SlotView(int slot) const
{
    return slot >= 0 && slot < SLOT_COUNT ? _views[static_cast<std::size_t>(slot)].Get() : nullptr;
}

} // namespace game
