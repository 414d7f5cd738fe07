#include "ui/between/RewardsOverviewView.h"

#include "audio/Sounds.h"
#include "content/TraitPack.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "model/Reward.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BetweenDungeonScreens.h"
#include "text/strings/Rewards.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/PerkViews.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr float WIDGET_WIDTH = 1000.0f;
constexpr float WIDGET_HEIGHT = 300.0f;

using between::Part;

SceneObject& Widget(SceneManager& scenes, SceneObject& root, const std::string& name, float y,
                    engine::Handle<engine::TextLabel>& title,
                    engine::Handle<SceneObject>& container)
{
    SceneObject& widget = Part(scenes, root, name, {WIDGET_WIDTH, WIDGET_HEIGHT}, {0.0f, y});
    auto& plate = widget.AddComponent<engine::Image>();
    plate.SetSprite(ChromeTemplates::CoreSprite("parchment"));
    plate.SetColor(ArtPalette::PARCHMENT);
    plate.SetRaycastTarget(true);
    widget.AddComponent<ClickMonitorBehavior>();
    auto& label = Part(scenes, widget, "title", {WIDGET_WIDTH - 40.0f, 60.0f},
                       {0.0f, WIDGET_HEIGHT / 2.0f - 40.0f})
                      .AddComponent<engine::TextLabel>();
    label.SetFontSize(44.0f);
    label.SetColor(ArtPalette::INK);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    title = label;
    container = Part(scenes, widget, "container", {WIDGET_WIDTH - 40.0f, 200.0f}, {0.0f, -40.0f});
    return widget;
}

// Places the preview objects side by side across the container.
void Lay(SceneObject& object, SceneObject* container, std::size_t index, std::size_t count,
         float spacing, float scale)
{
    object.SetParent(container, false);
    const float x =
        (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) / 2.0f) * spacing;
    object.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

std::string Titled(const std::string& title, std::size_t pending)
{
    return pending >= 2 ? title + " X" + std::to_string(pending) : title;
}

} // namespace

SceneObject& RewardsOverviewView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::SelectRewardOverviewDialog);
    root.AddComponent<engine::RectTransform>().SetSize({WIDGET_WIDTH, 700.0f});
    auto& view = root.AddComponent<RewardsOverviewView>();
    view.TreasureWidget =
        Widget(scenes, root, "treasure", 170.0f, view.TreasureTitle, view.TileContainer);
    view.PerkWidget = Widget(scenes, root, "perks", -170.0f, view.PerkTitle, view.PerkContainer);
    return root;
}

RewardsOverviewView* RewardsOverviewView::Current()
{
    RewardsOverviewView* view = _current.Get();
    return view != nullptr && view->_isOpen ? view : nullptr;
}

RewardsOverviewView* RewardsOverviewView::Create()
{
    auto* view = ChromeTemplates::Take<RewardsOverviewView>(
        Assets::DungeonPrefabsLoader, DungeonPrefabAssets::SelectRewardOverviewDialog,
        "rewards overview");
    if (view != nullptr)
    {
        view->Object().SetActive(true);
    }
    return view;
}

RewardsOverviewView& RewardsOverviewView::Show(RewardsOverviewModel& model)
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    _current = this;
    _model = &model;
    const auto completed = model.onCompleted;
    model.onCompleted = [this, completed]
    {
        Close();
        if (completed)
        {
            completed();
        }
    };
    model.onReturned = [this] { Sync(); };
    const auto click = [](engine::Handle<SceneObject>& widget, std::function<void()> open)
    {
        if (SceneObject* object = widget.Get())
        {
            if (auto* monitor = object->GetComponent<ClickMonitorBehavior>())
            {
                monitor->OnClickAction = [open]
                {
                    Sounds::PlaySound(Sounds::BUTTON_CLICK);
                    open();
                };
            }
        }
    };
    click(TreasureWidget, [this] { _model->ResolveNextTreasure(); });
    click(PerkWidget, [this] { _model->ResolveNextPerks(); });
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, 40.0f);
    _shade = ShadeView::ShowBehind(object, nullptr);
    SettingsBar::Show();
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    Sync();
    return *this;
}

void RewardsOverviewView::ClearPreviews()
{
    for (const auto& tile : _previewTiles)
    {
        TileViews::Release(*tile);
    }
    _previewTiles.clear();
    for (auto& sticker : _stickers)
    {
        if (SceneObject* object = sticker.Get())
        {
            object->SetActive(false);
            object->SetParent(nullptr, false);
        }
    }
    _stickers.clear();
    _previewPerks.clear();
}

void RewardsOverviewView::Sync()
{
    if (!_isOpen || _model == nullptr)
    {
        return;
    }
    ClearPreviews();
    const auto treasures = _model->PendingTreasures();
    const auto perks = _model->PendingPerkChoices();
    if (SceneObject* widget = TreasureWidget.Get())
    {
        widget->SetActive(!treasures.empty());
    }
    if (SceneObject* widget = PerkWidget.Get())
    {
        widget->SetActive(!perks.empty());
    }
    if (auto* title = TreasureTitle.Get())
    {
        title->SetText(Titled(StringResource::Rewards::ChooseATile, treasures.size()));
    }
    if (auto* title = PerkTitle.Get())
    {
        title->SetText(Titled(StringResource::Rewards::ChooseAPerk, perks.size()));
    }
    // The previews are what the next reward of each kind will offer.
    if (!treasures.empty())
    {
        _previewTiles = treasures.front()->GenerateRewards();
        for (std::size_t i = 0; i < _previewTiles.size(); ++i)
        {
            if (TileView* view = TileViews::Bind(*_previewTiles[i]))
            {
                Lay(view->Object(), TileContainer.Get(), i, _previewTiles.size(), 190.0f,
                    PREVIEW_CARD_SCALE);
            }
        }
    }
    if (!perks.empty())
    {
        _previewPerks = TraitPack::GenerateForCurrentRun()->Traits;
        for (std::size_t i = 0; i < _previewPerks.size(); ++i)
        {
            TraitStickerView* sticker = TraitStickerView::Create();
            if (sticker == nullptr)
            {
                continue;
            }
            sticker->Attach(_previewPerks[i].get());
            sticker->Sync();
            Lay(sticker->Object(), PerkContainer.Get(), i, _previewPerks.size(), 200.0f,
                PREVIEW_STICKER_SCALE);
            _stickers.emplace_back(sticker->Object());
        }
    }
}

void RewardsOverviewView::Close()
{
    if (UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == this)
    {
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    }
    Dismiss();
}

void RewardsOverviewView::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    ClearPreviews();
    ScreenChrome::Dismiss(_shade);
    if (_model != nullptr)
    {
        _model->onReturned = nullptr;
    }
    _model = nullptr;
    Object().SetActive(false);
}

void RewardsOverviewView::OnGainFocus()
{
    Object().SetActive(true);
    const float scale = between::SettledScale();
    Object().GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (ShadeView* shade = _shade.Get())
    {
        shade->Object().SetActive(true);
    }
    Sync();
    SettingsBar::Show();
}

void RewardsOverviewView::OnLoseFocus()
{
    // Hidden under the reward's screen: shrunk, and off, so that neither the overview nor its
    // shade takes a click meant for the screen above.
    Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Object().SetActive(false);
    if (ShadeView* shade = _shade.Get())
    {
        shade->Object().SetActive(false);
    }
}

} // namespace game
