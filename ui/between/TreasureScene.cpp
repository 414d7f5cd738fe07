#include "ui/between/TreasureScene.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "effects/base/Effect.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "model/Tile.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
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
using engine::Vec2;

// The chest's own colours: dark oak, a lighter lid and brass bands.
constexpr engine::Color OAK{0.33f, 0.20f, 0.11f, 1.0f};
constexpr engine::Color OAK_LID{0.45f, 0.28f, 0.15f, 1.0f};
constexpr engine::Color BRASS{0.86f, 0.68f, 0.28f, 1.0f};
constexpr engine::Color MARK{1.0f, 0.85f, 0.35f, 0.9f};

using between::Part;

engine::Image& Paint(SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

SceneObject& TreasureScene::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::TREASURE_SCENE);
    root.AddComponent<engine::RectTransform>().SetSize({1100.0f, 800.0f});
    auto& scene = root.AddComponent<TreasureScene>();
    // The open chest behind the cards: its body, its raised lid and two brass bands.
    Paint(Part(scenes, root, "lid", {1140.0f, 120.0f}, {0.0f, 300.0f}), OAK_LID);
    Paint(Part(scenes, root, "body", {1140.0f, 500.0f}, {0.0f, 40.0f}), OAK);
    Paint(Part(scenes, root, "band-top", {1140.0f, 18.0f}, {0.0f, 240.0f}), BRASS);
    Paint(Part(scenes, root, "band-bottom", {1140.0f, 18.0f}, {0.0f, -160.0f}), BRASS);
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        const float x = (static_cast<float>(slot) - 1.0f) * SLOT_SPACING;
        scene.Marks[slot] = Paint(
            Part(scenes, root, "mark" + std::to_string(slot), {330.0f, 450.0f}, {x, 40.0f}), MARK);
        scene.Slots[slot] =
            Part(scenes, root, "slot" + std::to_string(slot), {250.0f, 350.0f}, {x, 40.0f});
    }
    // Over each card a clear pane takes its clicks: the card's own view answers taps on the
    // board, not here.
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        const float x = (static_cast<float>(slot) - 1.0f) * SLOT_SPACING;
        SceneObject& pane =
            Part(scenes, root, "pane" + std::to_string(slot), {300.0f, 420.0f}, {x, 40.0f});
        auto& glass = pane.AddComponent<engine::Image>();
        glass.SetColor(engine::Color::Clear());
        glass.SetRaycastTarget(true);
        pane.AddComponent<ClickMonitorBehavior>();
        scene.Panes[slot] = pane;
    }
    auto& name = Part(scenes, root, "name", {1000.0f, 70.0f}, {0.0f, -240.0f})
                     .AddComponent<engine::TextLabel>();
    name.SetFontSize(46.0f);
    name.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    name.SetRaycastTarget(false);
    scene.SelectedTileName = name;
    auto& description = Part(scenes, root, "description", {1000.0f, 110.0f}, {0.0f, -320.0f})
                            .AddComponent<engine::RichTextLabel>();
    description.SetFontSize(32.0f);
    description.SetWrapping(true);
    description.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
    description.SetRaycastTarget(false);
    scene.SelectedTileDescription = description;
    return root;
}

TreasureScene* TreasureScene::Current()
{
    TreasureScene* scene = _current.Get();
    return scene != nullptr && scene->_isOpen ? scene : nullptr;
}

OkCancelBottomBar* TreasureScene::Bar() const
{
    return _bar.Get();
}

TreasureScene* TreasureScene::Create(std::vector<std::shared_ptr<Tile>> contents,
                                     std::function<void(int)> closed)
{
    auto* scene = ChromeTemplates::Take<TreasureScene>(
        Assets::DungeonPrefabsLoader, DungeonPrefabAssets::TREASURE_SCENE, "treasure box");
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
    scene->_selectedSlot = -1;
    return scene;
}

SceneObject* TreasureScene::CardObject(int slot) const
{
    SceneObject* anchor =
        slot >= 0 && slot < SLOT_COUNT ? Slots[static_cast<std::size_t>(slot)].Get() : nullptr;
    return anchor != nullptr && anchor->ChildCount() > 0 ? &anchor->Child(0) : nullptr;
}

TreasureScene& TreasureScene::Show()
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    _current = this;
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, 40.0f);
    _shade = ShadeView::ShowBehind(object, nullptr);
    _shown.clear();
    for (std::size_t slot = 0; slot < _contents.size(); ++slot)
    {
        std::shared_ptr<Tile> copy = _contents[slot]->Copy();
        _shown.push_back(copy);
        TileView* view = TileViews::Bind(*copy);
        if (view == nullptr)
        {
            continue;
        }
        SceneObject& card = view->Object();
        card.SetParent(Slots[slot].Get(), false);
        card.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        card.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        SceneObject* pane = Panes[static_cast<std::size_t>(slot)].Get();
        if (pane == nullptr)
        {
            continue;
        }
        pane->SetActive(slot < static_cast<int>(_contents.size()));
        if (auto* monitor = pane->GetComponent<ClickMonitorBehavior>())
        {
            monitor->OnClickAction = [this, slot]
            {
                Sounds::PlaySound(Sounds::MINT_BOX_TAP);
                SelectSlot(slot);
            };
        }
    }
    Effect::NotifyShowTreasure();
    Sounds::PlaySound(Sounds::MINT_BOX_OPEN);
    // The first card shows selected, and is: OK now takes it.
    SelectSlot(0);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {}, [this] { Cancel(); }, [this] { Ok(); });
    if (bar != nullptr)
    {
        bar->Show();
    }
    _bar = bar;
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    return *this;
}

void TreasureScene::SelectSlot(int slot)
{
    if (!_isOpen || _contents.empty())
    {
        return;
    }
    _selectedSlot = std::clamp(slot, 0, static_cast<int>(_contents.size()) - 1);
    for (int other = 0; other < SLOT_COUNT; ++other)
    {
        if (engine::Image* mark = Marks[static_cast<std::size_t>(other)].Get())
        {
            mark->SetEnabled(other == _selectedSlot);
        }
    }
    const Tile& tile = *_contents[static_cast<std::size_t>(_selectedSlot)];
    if (auto* name = SelectedTileName.Get())
    {
        name->SetText(TextCase::ToUpper(tile.Name));
    }
    if (auto* description = SelectedTileDescription.Get())
    {
        description->SetText(tile.GetDescription());
    }
}

void TreasureScene::Ok()
{
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           [this]
                           {
                               if (_isOpen && _selectedSlot >= 0)
                               {
                                   Close(_selectedSlot);
                               }
                           });
}

void TreasureScene::Cancel()
{
    if (_isOpen)
    {
        Close(-1);
    }
}

void TreasureScene::Close(int slot)
{
    auto closed = std::move(_closed);
    _closed = nullptr;
    if (UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == this)
    {
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    }
    else
    {
        Dismiss();
    }
    if (closed)
    {
        closed(slot);
    }
}

void TreasureScene::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    for (const auto& tile : _shown)
    {
        TileViews::Release(*tile);
    }
    _shown.clear();
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bar);
    // A box closed by the stack, not by the player, puts its treasure back.
    if (auto closed = std::move(_closed))
    {
        _closed = nullptr;
        closed(-1);
    }
}

void TreasureScene::OnGainFocus()
{
    between::ShowBar(_bar.Get(), true);
}

void TreasureScene::OnLoseFocus()
{
    between::ShowBar(_bar.Get(), false);
}

void TreasureScene::OnKeyPress(engine::KeyCode keyCode)
{
    if (keyCode == engine::KeyCode::LeftArrow || keyCode == engine::KeyCode::RightArrow)
    {
        SelectSlot(_selectedSlot + (keyCode == engine::KeyCode::LeftArrow ? -1 : 1));
    }
    else if (KeyboardManager::IsConfirmButton(keyCode))
    {
        Ok();
    }
    else if (KeyboardManager::IsCancelButton(keyCode))
    {
        Cancel();
    }
}

} // namespace game
