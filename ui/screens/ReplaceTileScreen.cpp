#include "ui/screens/ReplaceTileScreen.h"

#include "audio/Sounds.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/TopBar.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ShadeView.h"
#include "ui/dungeon/BeltItemTapListener.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/views/PrimaryAttributeRenderer.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 INSTRUCTIONS_SIZE{1800.0f, 160.0f};
constexpr engine::Vec2 INSTRUCTIONS_POSITION{0.0f, -560.0f};
constexpr float INSTRUCTIONS_FONT_SIZE = 58.0f;
// Beside the tile, where the close-up under it keeps its own cancel button.
constexpr engine::Vec3 CANCEL_OFFSET{-560.0f, 0.0f, 0.0f};
constexpr float CANCEL_SCALE = 2.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

engine::Handle<ReplaceTileScreen>& OpenScreen()
{
    static engine::Handle<ReplaceTileScreen> screen;
    return screen;
}

engine::SceneObject* BeltObject()
{
    DungeonBeltView* belt = DungeonViews::HeroBeltView();
    return belt != nullptr ? &belt->Object() : nullptr;
}

engine::SceneObject* MainUi()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

Belt* TheBelt()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Belt.get() : nullptr;
}

template <class T> void RemoveNow(engine::SceneObject& object)
{
    while (T* component = object.GetComponent<T>())
    {
        object.Manager().DestroyImmediate(*component);
    }
}

} // namespace

ReplaceTileScreen* ReplaceTileScreen::Current()
{
    ReplaceTileScreen* screen = OpenScreen().Get();
    return screen != nullptr && screen->_isOpen ? screen : nullptr;
}

ReplaceTileScreen* ReplaceTileScreen::Create(std::shared_ptr<Tile> acquiredTile)
{
    auto* screen = ChromeTemplates::Take<ReplaceTileScreen>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::REPLACE_TILE_SCREEN, "replace screen");
    if (screen == nullptr || acquiredTile == nullptr)
    {
        return screen;
    }
    screen->_acquiredTile = std::move(acquiredTile);
    screen->_dismissed.clear();
    if (engine::TextGraphic* text = screen->_instructions.Get())
    {
        text->SetText(StringResource::Misc::REPLACE_TILE);
    }
    engine::SceneObject* slot = screen->_tileSlot.Get();
    if (slot != nullptr && slot->ChildCount() > 0)
    {
        slot->Child(0).SetActive(false);
    }
    screen->_cancelButton = nullptr;
    if (View* view = screen->_acquiredTile->GetView(); view != nullptr && slot != nullptr)
    {
        engine::SceneObject& tile = view->Object();
        tile.SetParent(slot, true);
        tile.GetTransform().SetLocalPosition({});
        if (tile.GetComponent<PrimaryAttributeRenderer>() == nullptr)
        {
            tile.AddComponent<PrimaryAttributeRenderer>();
        }
    }
    return screen;
}

engine::SceneObject& ReplaceTileScreen::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::REPLACE_TILE_SCREEN);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    engine::SceneObject& slot = scenes.CreateObject("TileSlot", root);
    slot.GetTransform().SetLocalPosition({0.0f, 330.0f, 0.0f});
    engine::SceneObject& words = scenes.CreateObject("Instructions", root);
    auto& label = words.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(INSTRUCTIONS_SIZE);
    label.GetRectTransform().SetAnchoredPosition(INSTRUCTIONS_POSITION);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(INSTRUCTIONS_FONT_SIZE);
    label.SetWrapping(true);
    label.SetColor(ArtPalette::BONE);
    label.SetRaycastTarget(false);
    auto& screen = root.AddComponent<ReplaceTileScreen>();
    screen._instructions = &label;
    screen._tileSlot = &slot;
    return root;
}

ReplaceTileScreen& ReplaceTileScreen::Show()
{
    // The top bar steps aside while the belt is chosen from, and comes back when the screen
    // closes if it was up.
    TopBar* bar = TopBar::Instance();
    _shouldRestoreTopBar = bar != nullptr && bar->IsShown();
    if (bar != nullptr)
    {
        bar->Dismiss();
    }
    engine::SceneObject& object = Object();
    if (engine::SceneObject* mainUi = MainUi())
    {
        object.SetParent(mainUi, false);
        object.GetTransform().SetLocalPosition({});
    }
    object.SetActive(true);
    _isOpen = true;
    OpenScreen() = this;
    SelectItemScreen* closeUp = SelectItemScreen::Create(_acquiredTile, nullptr, true);
    _selectItemScreen = closeUp;
    if (closeUp != nullptr)
    {
        closeUp->NoBar().Show();
    }
    object.SetAsLastSibling();
    const bool mayPutBack = _acquiredTile != nullptr && _acquiredTile->IsReplaceable;
    const engine::Handle<ReplaceTileScreen> self(this);
    if (ShadeView* shade = closeUp != nullptr ? closeUp->GetShade() : nullptr)
    {
        shade->SetClickAction(mayPutBack ? std::function<void()>(
                                               [self]
                                               {
                                                   if (ReplaceTileScreen* live = self.Get())
                                                   {
                                                       live->PutDown();
                                                   }
                                               })
                                         : std::function<void()>());
    }
    if (engine::SceneObject* belt = BeltObject())
    {
        _beltParent = belt->Parent();
        if (engine::SceneObject* mainUi = MainUi())
        {
            belt->SetParent(mainUi, true);
            belt->SetAsLastSibling();
        }
    }
    engine::SceneObject* anchor = closeUp != nullptr ? closeUp->TileAnchor() : nullptr;
    if (mayPutBack && anchor != nullptr)
    {
        engine::SceneObject* button = ChromeTemplates::TakeObject(
            Assets::CoreUiAssets, CoreUiAssetsLoader::CANCEL_BUTTON, "cancel button");
        if (button != nullptr)
        {
            _cancelButton = button;
            button->SetParent(anchor, false);
            button->SetAsFirstSibling();
            button->GetTransform().SetLocalPosition(CANCEL_OFFSET);
            button->GetTransform().SetLocalScale({CANCEL_SCALE, CANCEL_SCALE, 1.0f});
            button->SetActive(true);
            if (auto* press = button->GetComponentInChildren<engine::Button>())
            {
                press->OnClick().Clear();
                press->OnClick().Subscribe(
                    [self]
                    {
                        if (ReplaceTileScreen* live = self.Get())
                        {
                            live->PutDown();
                        }
                    });
            }
        }
    }
    UiStackManager::Push(MAIN, this);
    return *this;
}

void ReplaceTileScreen::PutDown()
{
    if (!_isOpen)
    {
        return;
    }
    Sounds::PlaySound(Sounds::TILE_PUT_DOWN);
    Dismiss();
}

void ReplaceTileScreen::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    _hasFocus = false;
    // Outside a battle the bar always returns; in one, only if it was up before.
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool isBattle = dungeon != nullptr && dungeon->Battle != nullptr;
    if (TopBar* bar = TopBar::Instance(); bar != nullptr && (_shouldRestoreTopBar || !isBattle))
    {
        bar->Show();
    }
    SelectItemScreen* closeUp = CloseUp();
    if (closeUp != nullptr)
    {
        closeUp->Dismiss();
    }
    Object().SetActive(false);
    if (View* view = _acquiredTile != nullptr ? _acquiredTile->GetView() : nullptr)
    {
        view->Object().SetActive(true);
    }
    if (engine::SceneObject* belt = BeltObject(); belt != nullptr && _beltParent.Get() != nullptr)
    {
        belt->SetParent(_beltParent.Get(), true);
    }
    RemoveReplaceTileBehavior();
    SetBeltKeys(true);
    if (engine::SceneObject* button = CancelButton())
    {
        button->SetParent(nullptr, true);
        button->SetActive(false);
    }
    _cancelButton = nullptr;
    // Both screens leave the stack, wherever another screen may have put them.
    UiStackManager::Remove(MAIN, this);
    if (closeUp != nullptr)
    {
        UiStackManager::Remove(MAIN, closeUp);
    }
    std::vector<std::function<void()>> handlers;
    handlers.swap(_dismissed);
    for (const auto& handler : handlers)
    {
        handler();
    }
}

void ReplaceTileScreen::AddDismissed(std::function<void()> handler)
{
    if (handler)
    {
        _dismissed.push_back(std::move(handler));
    }
}

void ReplaceTileScreen::AddReplaceTileBehavior()
{
    Belt* belt = TheBelt();
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        View* view = tile->GetView();
        if (view == nullptr)
        {
            continue;
        }
        engine::SceneObject& object = view->Object();
        RemoveNow<BeltItemTapListener>(object);
        if (auto* existing = object.GetComponent<SelectThisItemToReplaceBehavior>())
        {
            existing->Screen = this;
            continue;
        }
        object.AddComponent<SelectThisItemToReplaceBehavior>().Screen = this;
    }
}

void ReplaceTileScreen::RemoveReplaceTileBehavior()
{
    Belt* belt = TheBelt();
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (View* view = tile->GetView())
        {
            RemoveNow<SelectThisItemToReplaceBehavior>(view->Object());
        }
    }
}

void ReplaceTileScreen::OnGainFocus()
{
    _hasFocus = _isOpen;
    if (_hasFocus)
    {
        AddReplaceTileBehavior();
        SetBeltKeys(false);
    }
}

void ReplaceTileScreen::OnLoseFocus()
{
    _hasFocus = false;
    RemoveReplaceTileBehavior();
    SetBeltKeys(true);
}

void ReplaceTileScreen::SetBeltKeys(bool isOn)
{
    if (DungeonBeltView* belt = DungeonViews::HeroBeltView())
    {
        belt->SetEnabled(isOn);
    }
}

void ReplaceTileScreen::PickByKey()
{
    const KeyboardManager& keys = KeyboardManager::Instance();
    const bool released[] = {keys.IsActivateTile1ButtonDown(), keys.IsActivateTile2ButtonDown(),
                             keys.IsActivateTile3ButtonDown(), keys.IsActivateTile4ButtonDown()};
    Belt* belt = TheBelt();
    for (int slot = 0; slot < Belt::SLOT_COUNT && belt != nullptr; ++slot)
    {
        const std::shared_ptr<Tile> tile = released[slot] ? belt->TileAt(slot) : nullptr;
        View* view = tile != nullptr ? tile->GetView() : nullptr;
        if (auto* pick = view != nullptr
                             ? view->Object().GetComponent<SelectThisItemToReplaceBehavior>()
                             : nullptr)
        {
            pick->Tap();
            return;
        }
    }
}

void ReplaceTileScreen::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsCancelButton(keyCode) && _acquiredTile != nullptr &&
        _acquiredTile->IsReplaceable)
    {
        Dismiss();
    }
}

void ReplaceTileScreen::OnUpdate()
{
    if (!_hasFocus)
    {
        return;
    }
    engine::SceneObject* belt = BeltObject();
    engine::SceneObject* mainUi = MainUi();
    if (belt == nullptr || mainUi == nullptr)
    {
        return;
    }
    // Another panel took the belt away: it comes back above the shade, its taps still ours.
    if (belt->Parent() != mainUi)
    {
        belt->SetParent(mainUi, true);
        AddReplaceTileBehavior();
    }
    belt->SetAsLastSibling();
    PickByKey();
}

SelectItemScreen* ReplaceTileScreen::CloseUp() const
{
    return _selectItemScreen.Get();
}

engine::SceneObject* ReplaceTileScreen::CancelButton() const
{
    return _cancelButton.Get();
}

void SelectThisItemToReplaceBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Tap();
}

void SelectThisItemToReplaceBehavior::Tap()
{
    if (_processed)
    {
        return;
    }
    _processed = true;
    auto* view = Object().GetComponent<View>();
    auto* tile = view != nullptr ? dynamic_cast<Tile*>(view->Data()) : nullptr;
    Belt* belt = TheBelt();
    if (tile == nullptr || belt == nullptr)
    {
        return;
    }
    // A tile that may not be replaced says so (once) and the screen stays.
    if (!ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(*belt, *tile))
    {
        return;
    }
    if (ReplaceTileScreen* screen = Screen.Get())
    {
        screen->Dismiss();
    }
}

void SelectThisItemToReplaceBehavior::OnDestroy()
{
    engine::SceneObject& object = Object();
    auto* view = object.GetComponent<View>();
    auto* tile = view != nullptr ? dynamic_cast<Tile*>(view->Data()) : nullptr;
    Belt* belt = TheBelt();
    // Only a view still in the belt gets its belt tap back; a replaced tile's view has left it.
    if (tile != nullptr && belt != nullptr && belt->ContainsTile(tile) &&
        object.GetComponent<BeltItemTapListener>() == nullptr)
    {
        object.AddComponent<BeltItemTapListener>();
    }
}

} // namespace game
