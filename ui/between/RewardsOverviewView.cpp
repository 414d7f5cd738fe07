#include "ui/between/RewardsOverviewView.h"

#include "audio/Sounds.h"
#include "content/TraitPack.h"
#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Reward.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BetweenDungeonScreens.h"
#include "text/strings/Rewards.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/behaviours/TemporaryScaler.h"
#include "ui/between/BetweenLayout.h"
#include "ui/between/NextDungeonPreviewView.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/PerkViews.h"
#include "ui/shop/DeckBox.h"
#include "ui/views/MonsterView.h"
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

constexpr float WIDGET_WIDTH = 860.0f;
constexpr float WIDGET_HEIGHT = 300.0f;
// The widgets stand left of the centre, the next dungeon's monsters right of it.
constexpr float WIDGETS_X = -430.0f;
constexpr float PREVIEW_X = 600.0f;
constexpr float PREVIEW_SCALE = 0.75f;
constexpr float HOVER_SCALE = 1.1f;
constexpr double HOVER_SECONDS = 0.15;
constexpr double SCALE_IN_SECONDS = 0.25;
constexpr double SCALE_IN_DELAY_SECONDS = 0.1;
constexpr const char* DECK_DEDUPE_KEY = "ShowDeck";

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
    for (engine::Handle<SceneObject>* widget : {&view.TreasureWidget, &view.PerkWidget})
    {
        widget->Get()->GetTransform().SetLocalPosition(
            {WIDGETS_X, widget->Get()->GetTransform().LocalPosition().y, 0.0f});
    }
    SceneObject& anchor = Part(scenes, root, "next-dungeon", {700.0f, 600.0f}, {PREVIEW_X, 0.0f});
    anchor.GetTransform().SetLocalScale({PREVIEW_SCALE, PREVIEW_SCALE, 1.0f});
    view.PreviewAnchor = anchor;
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
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::SelectRewardOverviewDialog,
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
    // Pointing at a widget lifts it a little, with the chest's tap.
    for (engine::Handle<SceneObject>* widget : {&TreasureWidget, &PerkWidget})
    {
        auto* monitor = widget->Get() != nullptr
                            ? widget->Get()->GetComponent<ClickMonitorBehavior>()
                            : nullptr;
        if (monitor == nullptr)
        {
            continue;
        }
        monitor->MouseOver.Clear();
        monitor->MouseOut.Clear();
        monitor->MouseOver.Subscribe(
            [](const std::string&, SceneObject& hovered)
            {
                Sounds::PlaySound(Sounds::MINT_BOX_TAP);
                engine::Tweens& tweens = hovered.Manager().GetEngine().GetTweens();
                tweens.Kill(hovered);
                engine::ScaleTo(tweens, hovered, engine::Vec3{HOVER_SCALE, HOVER_SCALE, 1.0f},
                                HOVER_SECONDS);
            });
        monitor->MouseOut.Subscribe(
            [](SceneObject& left)
            {
                engine::Tweens& tweens = left.Manager().GetEngine().GetTweens();
                tweens.Kill(left);
                engine::ScaleTo(tweens, left, engine::Vec3::One(), HOVER_SECONDS);
            });
    }
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, 40.0f);
    _shade = ShadeView::ShowBehind(object, nullptr);
    // The next dungeon's monsters beside the rewards.
    if (NextDungeonPreviewView* preview = NextDungeonPreviewView::Create())
    {
        _preview = preview;
        preview->ShowInside(PreviewAnchor.Get() != nullptr ? *PreviewAnchor.Get() : object);
        _enlarging = StartRoutine(EnlargePreviewMonsters());
    }
    // The bar's one button opens the deck, unless the run may not look at it.
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        CoreUiAssetsLoader::OkOrDeckBar, [this] { ShowDeck(); }, nullptr);
    if (bar != nullptr)
    {
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
        const GameState* meta = CurrentRun::Meta();
        const DailyChallenge* modifier = meta != nullptr ? meta->CustomModifiers.get() : nullptr;
        if (engine::Button* deck = bar->CancelButton())
        {
            deck->Object().SetActive(modifier == nullptr || modifier->IsDeckViewable);
        }
    }
    _okOrDeckBar = bar;
    // The overview grows in after a breath.
    const float scale = between::SettledScale();
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tweens& tweens = object.Manager().GetEngine().GetTweens();
    tweens.Kill(object);
    engine::ScaleTo(tweens, object, engine::Vec3{scale, scale, 1.0f}, SCALE_IN_SECONDS)
        .SetDelay(SCALE_IN_DELAY_SECONDS);
    SettingsBar::Show();
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    Sync();
    return *this;
}

void RewardsOverviewView::ShowDeck()
{
    const engine::Handle<RewardsOverviewView> self(this);
    DebounceHelper::Dedupe(DECK_DEDUPE_KEY,
                           [self]
                           {
                               RewardsOverviewView* live = self.Get();
                               if (live == nullptr || !live->_isOpen ||
                                   UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) != live)
                               {
                                   return;
                               }
                               Sounds::PlaySound(Sounds::BUTTON_CLICK);
                               // The box pushes itself over the overview, which hides meanwhile
                               // and comes back when the box is popped.
                               DeckBox::OpenHeroDeck({});
                           });
}

OkCancelBottomBar* RewardsOverviewView::Bar() const
{
    return _okOrDeckBar.Get();
}

NextDungeonPreviewView* RewardsOverviewView::Preview() const
{
    return _preview.Get();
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

engine::Routine RewardsOverviewView::EnlargePreviewMonsters()
{
    // The figures are posed once they have seen a frame.
    co_await engine::NextFrame{};
    NextDungeonPreviewView* preview = _preview.Get();
    if (!_isOpen || preview == nullptr)
    {
        co_return;
    }
    for (SceneObject* monster : preview->MonsterObjects())
    {
        auto* view = monster != nullptr ? monster->GetComponent<MonsterView>() : nullptr;
        engine::SkeletonGraphic* figure = view != nullptr ? view->Figure() : nullptr;
        engine::Image* face = view != nullptr ? view->Background.Get() : nullptr;
        engine::Image* window = view != nullptr ? view->Sprite.Get() : nullptr;
        if (figure == nullptr || face == nullptr || window == nullptr)
        {
            continue;
        }
        SceneObject& drawn = figure->Object();
        SceneObject* parent = drawn.Parent();
        if (parent == nullptr)
        {
            continue;
        }
        EnlargedFigure enlarged;
        enlarged.drawn = drawn;
        enlarged.drawnAt = drawn.GetTransform().LocalPosition();
        // The larger figure may stand out of its picture window, never out of its card.
        if (face->Object().GetComponent<engine::RectMask>() == nullptr)
        {
            enlarged.clip = face->Object().AddComponent<engine::RectMask>();
        }
        auto& scaler = drawn.AddComponent<TemporaryScaler>();
        scaler.SetScale(MONSTER_ART_SCALE);
        enlarged.scaler = scaler;
        // It grows about the middle of its pose, kept on the middle of the picture window (in
        // the space of the figure's parent, which is the card's face or a child of it).
        const engine::Rect pose = figure->PosedBounds();
        if (!pose.IsEmpty())
        {
            engine::Vec3 target = window->Object().GetTransform().LocalPosition();
            if (parent != &face->Object())
            {
                const engine::Vec3 parentAt = parent->GetTransform().LocalPosition();
                const engine::Vec3 parentScale = parent->GetTransform().LocalScale();
                target = {parentScale.x != 0.0f ? (target.x - parentAt.x) / parentScale.x : 0.0f,
                          parentScale.y != 0.0f ? (target.y - parentAt.y) / parentScale.y : 0.0f,
                          0.0f};
            }
            const engine::Vec3 scale = drawn.GetTransform().LocalScale();
            drawn.GetTransform().SetLocalPosition(
                {target.x - MONSTER_ART_SCALE * scale.x * pose.Center().x,
                 target.y - MONSTER_ART_SCALE * scale.y * pose.Center().y, enlarged.drawnAt.z});
        }
        _monsterArt.push_back(enlarged);
    }
}

void RewardsOverviewView::ShrinkPreviewMonsters()
{
    _enlarging.Stop();
    // At once, so that a view going back to its pool right after is lent out as it was.
    for (EnlargedFigure& enlarged : _monsterArt)
    {
        if (TemporaryScaler* scaler = enlarged.scaler.Get())
        {
            Scenes().DestroyImmediate(*scaler);
        }
        if (engine::RectMask* clip = enlarged.clip.Get())
        {
            Scenes().DestroyImmediate(*clip);
        }
        if (SceneObject* drawn = enlarged.drawn.Get())
        {
            drawn->GetTransform().SetLocalPosition(enlarged.drawnAt);
        }
    }
    _monsterArt.clear();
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
    ShrinkPreviewMonsters();
    if (NextDungeonPreviewView* preview = _preview.Get())
    {
        preview->Close();
    }
    _preview = nullptr;
    ScreenChrome::Dismiss(_shade, _okOrDeckBar);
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
    between::ShowBar(_okOrDeckBar.Get(), true);
    Sync();
    KeywordHelper::Dismiss(nullptr, true);
    SettingsBar::Show();
    // The pick screens above bring the perk badges up; back on the overview they would cover
    // its panels, so they go.
    PerkBar::Hide();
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
    between::ShowBar(_okOrDeckBar.Get(), false);
}

} // namespace game
