#include "ui/between/TreasureScene.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/DelayedAction.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "presenters/BetweenDungeonScreens.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/between/BetweenLayout.h"
#include "ui/between/MintBoxView.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordLinkBehavior.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;

constexpr const char* MAIN = UiStackManager::MAIN_UI_CHANNEL;
// The chosen card breathes a little larger than the board's pulse: it stands alone here.
constexpr float PULSE = 1.1f;
constexpr engine::Color FLAVOR{0.80f, 0.74f, 0.62f, 1.0f};

using between::Part;

engine::Tweens& TweensOf(SceneObject& object)
{
    return object.Manager().GetEngine().GetTweens();
}

int SlotOf(const std::string& tag)
{
    if (tag.empty() || tag.size() > 2 || !std::all_of(tag.begin(), tag.end(), ::isdigit))
    {
        return -1;
    }
    return std::stoi(tag);
}

void RemovePulses(SceneObject* card)
{
    if (card == nullptr)
    {
        return;
    }
    for (auto* pulse : card->GetComponents<SelectedItemPulse>())
    {
        card->Manager().DestroyImmediate(*pulse);
    }
}

void Write(engine::TextGraphic* label, const std::string& text, bool isShown)
{
    if (label != nullptr)
    {
        label->SetText(text);
        label->Object().SetActive(isShown);
    }
}

} // namespace

SceneObject& TreasureScene::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::TREASURE_SCENE);
    root.AddComponent<engine::RectTransform>().SetSize({1100.0f, 800.0f});
    auto& scene = root.AddComponent<TreasureScene>();
    SceneObject& anchor = Part(scenes, root, "BoxAnchor", {1200.0f, 700.0f}, {0.0f, 40.0f});
    scene.BoxAnchor = anchor;
    auto& name = Part(scenes, root, "SelectedTileName", {1000.0f, 70.0f}, {0.0f, -250.0f})
                     .AddComponent<engine::TextLabel>();
    name.SetFontSize(46.0f);
    name.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    name.SetRaycastTarget(false);
    scene.SelectedTileName = name;
    auto& description =
        Part(scenes, root, "SelectedTileDescription", {1000.0f, 100.0f}, {0.0f, -325.0f})
            .AddComponent<engine::RichTextLabel>();
    description.SetFontSize(32.0f);
    description.SetWrapping(true);
    description.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
    description.SetRaycastTarget(false);
    scene.SelectedTileDescription = description;
    auto& flavor = Part(scenes, root, "FlavorText", {1000.0f, 56.0f}, {0.0f, -400.0f})
                       .AddComponent<engine::RichTextLabel>();
    flavor.SetFontSize(26.0f);
    flavor.SetWrapping(true);
    flavor.SetColor(FLAVOR);
    flavor.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
    flavor.SetRaycastTarget(false);
    scene.FlavorText = flavor;
    return root;
}

TreasureScene* TreasureScene::Current()
{
    TreasureScene* scene = _current.Get();
    return scene != nullptr && scene->_isOpen ? scene : nullptr;
}

OkCancelBottomBar* TreasureScene::Bar() const
{
    return _bottomBar.Get();
}

MintBoxView* TreasureScene::Box() const
{
    return _mintBoxView.Get();
}

TreasureScene* TreasureScene::Create(std::vector<std::shared_ptr<Tile>> contents,
                                     std::function<void(int)> closed)
{
    auto* scene = ChromeTemplates::Take<TreasureScene>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::TREASURE_SCENE, "treasure box");
    if (scene == nullptr)
    {
        return nullptr;
    }
    scene->Object().SetActive(true);
    if (contents.size() > SLOT_COUNT)
    {
        contents.resize(SLOT_COUNT);
    }
    scene->_contents = std::move(contents);
    scene->_closed = std::move(closed);
    scene->_selectedTileIndex = -1;
    scene->_shownSlot = -1;
    scene->_isAnimationCompleted = false;
    scene->_isClosing = false;
    Write(scene->SelectedTileName.Get(), std::string(), false);
    Write(scene->SelectedTileDescription.Get(), std::string(), false);
    Write(scene->FlavorText.Get(), std::string(), false);
    return scene;
}

SceneObject* TreasureScene::CardObject(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(_shown.size()))
    {
        return nullptr;
    }
    TileView* view = dynamic_cast<TileView*>(_shown[static_cast<std::size_t>(slot)]->GetView());
    return view != nullptr ? &view->Object() : nullptr;
}

SceneObject* TreasureScene::CardHit(int slot) const
{
    const MintBoxView* box = Box();
    return box != nullptr && slot >= 0 && slot < MintBoxView::SLOT_COUNT ? box->Hits[slot].Get()
                                                                         : nullptr;
}

TreasureScene& TreasureScene::Show()
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    _current = this;
    _isAnimationCompleted = false;
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, 40.0f);
    const engine::Handle<TreasureScene> self(this);
    // A click beside the box puts it back, but only once its bar is there to do the same.
    _shade = ShadeView::ShowBehind(object,
                                   [self]
                                   {
                                       TreasureScene* live = self.Get();
                                       OkCancelBottomBar* bar =
                                           live != nullptr ? live->Bar() : nullptr;
                                       if (bar != nullptr && bar->Object().IsActiveInHierarchy())
                                       {
                                           live->Cancel();
                                       }
                                   });
    MintBoxView* box = MintBoxView::Create();
    _mintBoxView = box;
    _shown.clear();
    if (box != nullptr)
    {
        SceneObject& chest = box->Object();
        chest.SetParent(BoxAnchor.Get() != nullptr ? BoxAnchor.Get() : &object, false);
        chest.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        chest.GetTransform().SetLocalPosition({0.0f, DROP_HEIGHT, 0.0f});
        for (std::size_t slot = 0; slot < _contents.size(); ++slot)
        {
            std::shared_ptr<Tile> copy = _contents[slot]->Copy();
            _shown.push_back(copy);
            TileView* view = TileViews::Bind(*copy);
            SceneObject* anchor = box->Slots[slot].Get();
            if (view == nullptr || anchor == nullptr)
            {
                continue;
            }
            SceneObject& card = view->Object();
            card.SetActive(true);
            card.SetParent(anchor, false);
            card.SetAsFirstSibling();
            card.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            card.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            PrimaryAttributeRenderer::AddTo(*view).Sync();
        }
        for (int slot = 0; slot < MintBoxView::SLOT_COUNT; ++slot)
        {
            SceneObject* hit = box->Hits[slot].Get();
            if (hit == nullptr)
            {
                continue;
            }
            hit->SetActive(slot < static_cast<int>(_contents.size()));
            if (auto* monitor = hit->GetComponent<ClickMonitorBehavior>())
            {
                monitor->Tag = std::to_string(slot);
                monitor->Clicked.Clear();
                monitor->MouseOver.Clear();
                monitor->Clicked.Subscribe(
                    [self](const std::string& tag)
                    {
                        if (TreasureScene* live = self.Get())
                        {
                            live->OnItemClicked(tag);
                        }
                    });
                monitor->MouseOver.Subscribe(
                    [self](const std::string& tag, SceneObject&)
                    {
                        if (TreasureScene* live = self.Get())
                        {
                            live->OnItemSelected(tag);
                        }
                    });
            }
        }
    }
    Effect::NotifyShowTreasure();
    if (box != nullptr)
    {
        SceneObject& chest = box->Object();
        engine::LocalMoveYTo(TweensOf(chest), chest, 0.0f, DROP_SECONDS)
            .SetEase(engine::Ease::OutQuart)
            .OnComplete(
                [self]
                {
                    DelayedAction(
                        [self]
                        {
                            if (TreasureScene* live = self.Get())
                            {
                                live->OnBoxTapped();
                            }
                        },
                        static_cast<float>(WAIT_BEFORE_OPENING_SECONDS))
                        .Start(true);
                });
    }
    Sounds::PlaySound(Sounds::MINT_BOX_FALL);
    PerkBar::Show();
    UiStackManager::Push(MAIN, this);
    return *this;
}

void TreasureScene::OnBoxTapped()
{
    if (_isOpen && !_isClosing)
    {
        CoroutineHandler::Instance().StartRoutine(
            StartOpenAnimation(engine::Handle<TreasureScene>(this)));
    }
}

engine::Routine TreasureScene::StartOpenAnimation(engine::Handle<TreasureScene> scene)
{
    TreasureScene* live = scene.Get();
    if (live == nullptr)
    {
        co_return;
    }
    live->_isAnimationCompleted = false;
    co_await MintBoxView::StartOpenBox(live->_mintBoxView);
    live = scene.Get();
    // A confirm key may have closed the box while it was still opening.
    if (live == nullptr || !live->_isOpen || live->_isClosing)
    {
        co_return;
    }
    // The first card opens pulsing with its name and text, so it is the one chosen: OK right away
    // takes the card the box shows, on every device.
    live->SelectTileInSlot(0, false);
    live->ShowBottomBar();
    live->_isAnimationCompleted = true;
}

void TreasureScene::ShowBottomBar()
{
    const engine::Handle<TreasureScene> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {},
        [self]
        {
            if (TreasureScene* live = self.Get())
            {
                live->Cancel();
            }
        },
        [self]
        {
            if (TreasureScene* live = self.Get())
            {
                live->Ok();
            }
        });
    if (bar != nullptr)
    {
        bar->Show();
    }
    _bottomBar = bar;
}

void TreasureScene::SetPulse(int slot, bool isOn)
{
    SceneObject* card = CardObject(slot);
    if (card == nullptr)
    {
        return;
    }
    RemovePulses(card);
    if (isOn)
    {
        card->AddComponent<SelectedItemPulse>().PulseIntensity = PULSE;
    }
}

void TreasureScene::SelectTileInSlot(int slot, bool displayOnly)
{
    if (!_isOpen || _contents.empty() || slot == _selectedTileIndex)
    {
        return;
    }
    slot = std::clamp(slot, 0, static_cast<int>(_contents.size()) - 1);
    SceneObject& self = Object();
    KeywordHelper::Dismiss(&self, false);
    SetPulse(std::max(0, _selectedTileIndex), false);
    SetPulse(_shownSlot, false);
    const bool isMobile = MiscUtil::IsMobile();
    if (isMobile || !displayOnly)
    {
        _selectedTileIndex = slot;
    }
    _shownSlot = slot;
    SetPulse(slot, true);
    const Tile& tile = *_contents[static_cast<std::size_t>(slot)];
    Write(SelectedTileName.Get(), TextCase::ToUpper(tile.Name), true);
    Write(SelectedTileDescription.Get(), tile.GetDescription(), true);
    if (engine::RichTextLabel* flavor = FlavorText.Get())
    {
        flavor->SetText(tile.Flavor);
        if (isMobile)
        {
            flavor->Object().SetActive(true);
        }
    }
    // The description's keywords explain themselves when the pointer rests on one, and go
    // when it leaves: a panel opening by itself would stand over the cards to choose from.
    if (!isMobile)
    {
        if (engine::RichTextLabel* description = SelectedTileDescription.Get())
        {
            KeywordLinkBehavior::AddTo(*description, false);
        }
    }
}

void TreasureScene::OnItemSelected(const std::string& tag)
{
    const int slot = SlotOf(tag);
    // A card that passes under a resting pointer while the chest falls or opens is not chosen:
    // the chest shows its first card as it opens, and the choice must be the card shown.
    const MintBoxView* box = Box();
    if (!_isOpen || _isClosing || box == nullptr || !box->IsOpened || slot < 0 ||
        slot >= static_cast<int>(_contents.size()) || slot == _selectedTileIndex)
    {
        return;
    }
    Sounds::PlaySound(Sounds::MINT_BOX_TAP);
    if (engine::RichTextLabel* flavor = FlavorText.Get())
    {
        flavor->Object().SetActive(true);
    }
    for (int other = 0; other < static_cast<int>(_shown.size()); ++other)
    {
        RemovePulses(CardObject(other));
    }
    SelectTileInSlot(slot, false);
}

void TreasureScene::OnItemClicked(const std::string& tag)
{
    const MintBoxView* box = Box();
    if (box == nullptr || !box->IsOpened)
    {
        return;
    }
    const engine::Handle<TreasureScene> self(this);
    DebounceHelper::Instance().Debounce(CLICK_DEBOUNCE_KEY,
                                        [self, tag]
                                        {
                                            if (TreasureScene* live = self.Get())
                                            {
                                                live->OnItemSelected(tag);
                                            }
                                        });
}

void TreasureScene::Ok()
{
    const engine::Handle<TreasureScene> self(this);
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           [self]
                           {
                               TreasureScene* live = self.Get();
                               if (live != nullptr && live->_isOpen && !live->_isClosing)
                               {
                                   CoroutineHandler::Instance().StartRoutine(Close(self, false));
                               }
                           });
}

void TreasureScene::Cancel()
{
    const engine::Handle<TreasureScene> self(this);
    DebounceHelper::Instance().Debounce(
        DEBOUNCE_KEY,
        [self]
        {
            TreasureScene* live = self.Get();
            if (live != nullptr && live->_isOpen && !live->_isClosing)
            {
                CoroutineHandler::Instance().StartRoutine(Close(self, true));
            }
        });
}

engine::Routine TreasureScene::Close(engine::Handle<TreasureScene> scene, bool isCancel)
{
    TreasureScene* live = scene.Get();
    if (live == nullptr)
    {
        co_return;
    }
    if (isCancel)
    {
        live->_selectedTileIndex = -1;
    }
    const int slot = isCancel                        ? -1
                     : live->_selectedTileIndex >= 0 ? live->_selectedTileIndex
                                                     : BetweenDungeonScreens::NOTHING_TAKEN;
    live->_isClosing = true;
    co_await StartDismiss(scene);
    if ((live = scene.Get()) == nullptr)
    {
        co_return;
    }
    if (UiStackManager::Peek(MAIN) == live)
    {
        UiStackManager::Pop(MAIN);
    }
    live->TearDown();
    live->Report(slot);
}

engine::Routine TreasureScene::StartDismiss(engine::Handle<TreasureScene> scene)
{
    TreasureScene* live = scene.Get();
    if (live == nullptr)
    {
        co_return;
    }
    live->OnGainFocus();
    if (OkCancelBottomBar* bar = live->Bar())
    {
        bar->Dismiss();
    }
    live->_bottomBar = nullptr;
    KeywordHelper::Dismiss(&live->Object(), false);
    const engine::Handle<MintBoxView> box = live->_mintBoxView;
    co_await MintBoxView::StartCloseBox(box);
    co_await engine::WaitSeconds(PAUSE_BEFORE_FALL_SECONDS);
    if (MintBoxView* chest = box.Get())
    {
        SceneObject& object = chest->Object();
        const engine::TweenHandle fall =
            engine::LocalMoveYTo(TweensOf(object), object, FALL_OFF_SCREEN_Y, FALL_SECONDS)
                .SetEase(engine::Ease::InBack);
        co_await fall;
    }
}

void TreasureScene::TearDown()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    for (int slot = 0; slot < static_cast<int>(_shown.size()); ++slot)
    {
        RemovePulses(CardObject(slot));
        TileViews::Release(*_shown[static_cast<std::size_t>(slot)]);
    }
    _shown.clear();
    if (MintBoxView* box = Box())
    {
        box->Recycle();
        box->Object().SetActive(false);
    }
    _mintBoxView = nullptr;
    KeywordHelper::Dismiss(&Object(), false);
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bottomBar);
}

void TreasureScene::Report(int slot)
{
    if (auto closed = std::move(_closed))
    {
        _closed = nullptr;
        closed(slot);
    }
}

void TreasureScene::OnDismiss()
{
    // Our own closing pops the screen once the chest is gone; a stack cleared from outside
    // (the way back to the menu) takes the box away at once, its treasure put back.
    if (_isOpen && !_isClosing)
    {
        TearDown();
        Report(-1);
    }
}

void TreasureScene::OnGainFocus()
{
    between::ShowBar(_bottomBar.Get(), true);
    if (MintBoxView* box = Box())
    {
        box->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void TreasureScene::OnLoseFocus()
{
    between::ShowBar(_bottomBar.Get(), false);
    if (MintBoxView* box = Box())
    {
        box->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void TreasureScene::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::Instance().IsDeckButtonTapped())
    {
        return;
    }
    if (KeyboardManager::IsCancelButton(keyCode))
    {
        if (_isAnimationCompleted)
        {
            Cancel();
        }
        return;
    }
    if (keyCode == engine::KeyCode::RightArrow)
    {
        SelectTileInSlot(std::min(_selectedTileIndex + 1, static_cast<int>(_contents.size()) - 1),
                         false);
    }
    else if (keyCode == engine::KeyCode::LeftArrow)
    {
        SelectTileInSlot(std::max(_selectedTileIndex - 1, 0), false);
    }
    else if (KeyboardManager::IsConfirmButton(keyCode) && _isAnimationCompleted)
    {
        // Not before the box is open: a key pressed as it falls would take the treasure empty.
        Ok();
    }
}

} // namespace game
