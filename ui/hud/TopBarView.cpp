#include "ui/hud/TopBarView.h"

#include "core/EngineHost.h"
#include "core/Stat.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/DeckBoxPresenter.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/hud/CoinAmountView.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/VelkinsNotes.h"

#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

// The bar is tall enough to slide fully out of sight; what it shows sits in a strip along its
// top edge, clear of the board.
constexpr float STRIP_Y = 50.0f;
constexpr float STRIP_HEIGHT = 150.0f;
constexpr float NUMBER_SIZE = 64.0f;
constexpr float SMALL_SIZE = 36.0f;
constexpr double DECK_COUNT_DELAY_SECONDS = 0.05;
// From the screen's right edge to the centre of the deck counter (and of the gold counter that
// takes its place): the settings button takes the corner's last 135 units, and a gap follows.
constexpr float RIGHT_END_X = 370.0f;
constexpr Vec2 RIGHT_END{1.0f, 0.5f};

// A part of the bar, placed from the point of its parent at the anchor (the middle by default).
SceneObject& Child(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                   Vec2 position, Vec2 anchor = {0.5f, 0.5f})
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return child;
}

engine::Image& Picture(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                       Vec2 position, std::string_view sprite, engine::Color color)
{
    auto& image =
        Child(scenes, parent, std::move(name), size, position).AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::TextLabel& Label(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                         Vec2 position, float fontSize, engine::HorizontalAlignment alignment)
{
    auto& label =
        Child(scenes, parent, std::move(name), size, position).AddComponent<engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetColor(ArtPalette::BONE);
    label.SetAlignment(alignment, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

DeckRemainingView& BuildDeckCounter(SceneManager& scenes, SceneObject& parent, Vec2 position)
{
    SceneObject& root =
        Child(scenes, parent, "deck-remaining", {420.0f, STRIP_HEIGHT}, position, RIGHT_END);
    Picture(scenes, root, "ground", {420.0f, STRIP_HEIGHT}, {}, "panel_dark",
            engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
    Picture(scenes, root, "deck-icon", {56.0f, 56.0f}, {-165.0f, 30.0f},
            CoreUiAssetsLoader::ICON_DECK, engine::Color::White());
    engine::TextLabel& left = Label(scenes, root, "cards-left", {190.0f, 56.0f}, {-30.0f, 30.0f},
                                    SMALL_SIZE, engine::HorizontalAlignment::Left);
    Picture(scenes, root, "monster-icon", {52.0f, 52.0f}, {-165.0f, -32.0f},
            CoreUiAssetsLoader::ICON_ATTACK, ArtPalette::KIND_MONSTER);
    engine::TextLabel& monsters =
        Label(scenes, root, "monsters-left", {190.0f, 56.0f}, {-30.0f, -32.0f}, SMALL_SIZE,
              engine::HorizontalAlignment::Left);
    // The preview is a whole card, shown small beside the counts.
    SceneObject& container = Child(scenes, root, "next-tile", {300.0f, 400.0f}, {150.0f, 0.0f});
    container.GetTransform().SetLocalScale({0.3f, 0.3f, 1.0f});
    auto& view = root.AddComponent<DeckRemainingView>();
    view.NumCardsRemainingText = left;
    view.MonstersRemainingText = monsters;
    view.NextTileContainer = container;
    return view;
}

SceneObject& BuildCoinView(SceneManager& scenes, SceneObject& parent, Vec2 position)
{
    SceneObject& root =
        Child(scenes, parent, "coin-view", {260.0f, STRIP_HEIGHT}, position, RIGHT_END);
    Picture(scenes, root, "ground", {260.0f, STRIP_HEIGHT}, {}, "panel_dark",
            engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
    Picture(scenes, root, "coin", {80.0f, 80.0f}, {-70.0f, 0.0f}, CoreUiAssetsLoader::ICON_COIN,
            engine::Color::White());
    engine::TextLabel& amount = Label(scenes, root, "amount", {130.0f, 80.0f}, {45.0f, 0.0f},
                                      NUMBER_SIZE, engine::HorizontalAlignment::Center);
    amount.SetColor(ArtPalette::GOLD);
    root.AddComponent<CoinAmountView>().CoinAmount = amount;
    root.SetActive(false);
    return root;
}

} // namespace

TopBarView* TopBarView::Current()
{
    return dynamic_cast<TopBarView*>(TopBar::Instance());
}

SceneObject& TopBarView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::TOP_BAR);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, HEIGHT});
    // The strip runs along the bar's top edge, as wide as the screen: the hero and the gold keep
    // to its left end, the deck counter to its right end, clear of the settings button there.
    SceneObject& strip = scenes.CreateObject("strip", root);
    auto& stripRect = strip.AddComponent<engine::RectTransform>();
    stripRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    stripRect.SetSizeDelta({0.0f, STRIP_HEIGHT});
    stripRect.SetAnchoredPosition({0.0f, HEIGHT / 2.0f - STRIP_Y - STRIP_HEIGHT / 2.0f});
    constexpr Vec2 LEFT_END{0.0f, 0.5f};
    SceneObject& anchor =
        Child(scenes, strip, "hero-anchor", {160.0f, 160.0f}, {180.0f, 0.0f}, LEFT_END);
    SceneObject& buffs = Child(scenes, strip, "buffs", {300.0f, 60.0f}, {400.0f, -50.0f}, LEFT_END);
    SceneObject& gold = Child(scenes, strip, "gold", {240.0f, 100.0f}, {400.0f, 20.0f}, LEFT_END);
    engine::Image& icon = Picture(scenes, gold, "gold-icon", {80.0f, 80.0f}, {-70.0f, 0.0f},
                                  CoreUiAssetsLoader::ICON_COIN, engine::Color::White());
    engine::TextLabel& xp = Label(scenes, gold, "gold-text", {140.0f, 90.0f}, {45.0f, 0.0f},
                                  NUMBER_SIZE, engine::HorizontalAlignment::Left);
    xp.SetColor(ArtPalette::GOLD);
    DeckRemainingView& deck = BuildDeckCounter(scenes, strip, {-RIGHT_END_X, 0.0f});
    SceneObject& coins = BuildCoinView(scenes, strip, {-RIGHT_END_X, 0.0f});
    auto& bar = root.AddComponent<TopBarView>();
    bar.HeroCardAnchor = anchor;
    bar.BuffContainer = buffs;
    bar.XpIcon = icon.Object();
    bar.XpText = xp;
    bar.DeckRemaining = deck;
    bar.CoinView = coins;
    bar.SetUp();
    return root;
}

namespace
{

// The preview's notes, with a bar whose second button lists what is left in the dungeon deck.
// The notes take the top bar down while they are open and it comes back when they close.
void OpenDeckNotes(Tile& tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        CoreUiAssetsLoader::CancelOrDeckBar,
        [] { UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL); },
        []
        {
            DungeonState* live = CurrentRun::Dungeon();
            if (live == nullptr)
            {
                return;
            }
            DeckBoxPresenter::Request request;
            request.deck = live->DungeonDeck.Cards();
            request.title = StringResource::Misc::TilesLeftTitle;
            request.shouldSort = true;
            request.subtitleOverrideText = std::to_string(live->DungeonDeck.TotalCount());
            request.onTileTapped = [](Tile& tapped)
            {
                if (VelkinsNotes* notes = VelkinsNotes::Create(tapped.shared_from_this()))
                {
                    notes->Show();
                }
            };
            DeckBoxPresenter::Get().Show(request);
        });
    if (bar == nullptr)
    {
        return;
    }
    if (auto* counter = bar->Object().GetComponentInChildren<DeckButton>(true))
    {
        const engine::Handle<DeckButton> handle(counter);
        const int left = dungeon->DungeonDeck.TotalCount();
        EngineHost::Get()
            .GetTweens()
            .DelayedCall(DECK_COUNT_DELAY_SECONDS,
                         [handle, left]
                         {
                             if (DeckButton* live = handle.Get();
                                 live != nullptr && live->CardCountText.Get())
                             {
                                 live->CardCountText->SetText(std::to_string(left));
                             }
                         })
            .SetIgnoreTimeScale(true);
    }
    VelkinsNotes* notes = VelkinsNotes::Create(tile.shared_from_this());
    if (notes == nullptr)
    {
        bar->Object().SetActive(false);
        return;
    }
    notes->Show(bar);
    notes->Dismissed.Subscribe(
        []
        {
            if (TopBar* top = TopBar::Instance())
            {
                top->Show();
            }
        });
}

} // namespace

void TopBarView::SetUp()
{
    if (DeckRemainingView* deck = DeckRemaining.Get())
    {
        deck->OpenNotes = &OpenDeckNotes;
    }
    TopBar::SetInstance(this);
    _defaultDeckRemainingScale = DeckRemaining->Object().GetTransform().LocalScale();
    if (CoinAmountView* counter = CoinCounter())
    {
        counter->SetupListeners();
        counter->Sync();
    }
    Object().SetActive(false);
}

void TopBarView::OnDestroy()
{
    Unsubscribe();
    TopBar::ClearInstance(this);
    UiSpaceTopBar::OnDestroy();
}

TopBarView* TopBarView::Create()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Battle != nullptr)
    {
        return nullptr;
    }
    auto* bar = ChromeTemplates::Take<TopBarView>(Assets::DungeonTemplatesLoader,
                                                  DungeonPrefabAssets::TOP_BAR, "top bar");
    if (bar == nullptr)
    {
        return nullptr;
    }
    TopBar::SetInstance(bar);
    bar->CreateHeroBubble();
    bar->Attach(dungeon->Hero.get());
    if (DeckRemainingView* deck = bar->DeckRemaining.Get())
    {
        deck->Observe(*dungeon);
        deck->Object().SetActive(true);
        deck->Sync();
    }
    // Made or reused, the bar waits for Show.
    bar->Object().SetActive(false);
    return bar;
}

void TopBarView::CreateHeroBubble()
{
    if (HeroBubbleView* old = Bubble.Get())
    {
        old->Detach();
        old->Object().SetActive(false);
    }
    Bubble = nullptr;
    HeroBubbleView* bubble = HeroBubbleView::Create();
    if (bubble == nullptr)
    {
        return;
    }
    if (SceneObject* anchor = HeroCardAnchor.Get())
    {
        bubble->Object().SetParent(anchor, false);
    }
    bubble->Object().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    bubble->Show();
    bubble->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Bubble = bubble;
}

Hero* TopBarView::GetHero() const
{
    return IsOfCurrentDungeon() && _hero == _dungeon->Hero.get() ? _hero : nullptr;
}

bool TopBarView::IsShown() const
{
    return Object().IsActiveSelf() && !IsSlidingOut();
}

bool TopBarView::IsOfCurrentDungeon() const
{
    return _dungeon != nullptr && _dungeon == CurrentRun::Dungeon();
}

void TopBarView::Attach(ViewModel* data)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    // However often the bar is attached, each of its handlers is subscribed once. The bar only
    // follows the hero: the hero's own view is its bubble (or its card in battle), so the bar
    // does not bind itself as the hero's view.
    Unsubscribe();
    _hero = dynamic_cast<Hero*>(data);
    _dungeon = dungeon;
    if (_hero != nullptr && _hero->Hp != nullptr)
    {
        _hpToken = _hero->Hp->Updated.Subscribe([this](int) { Sync(); });
    }
    // Gold changes by more ways than the gold tasks (a discard's reward, a rule's refund): the
    // number follows the dungeon's own count.
    _coinsToken = dungeon->CoinsUpdated.Subscribe(
        [this](int)
        {
            WriteGold();
            Sync();
        });
    WriteGold();
    if (HeroBubbleView* bubble = Bubble.Get())
    {
        bubble->Attach(data);
    }
}

void TopBarView::Detach()
{
    Unsubscribe();
    _hero = nullptr;
}

void TopBarView::Unsubscribe()
{
    // Only the current dungeon and its hero are still there to leave.
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (_dungeon != nullptr && _dungeon == dungeon)
    {
        _dungeon->CoinsUpdated.Unsubscribe(_coinsToken);
        if (_hero != nullptr && _hero == _dungeon->Hero.get() && _hero->Hp != nullptr)
        {
            _hero->Hp->Updated.Unsubscribe(_hpToken);
        }
    }
    _coinsToken = {};
    _hpToken = {};
}

void TopBarView::WriteGold()
{
    if (engine::TextGraphic* text = XpText.Get())
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        text->SetText(dungeon != nullptr ? std::to_string(dungeon->Gold) : std::string());
    }
}

CoinAmountView* TopBarView::CoinCounter() const
{
    SceneObject* coins = CoinView.Get();
    return coins != nullptr ? coins->GetComponent<CoinAmountView>() : nullptr;
}

void TopBarView::Sync()
{
    if (CoinAmountView* counter = CoinCounter())
    {
        counter->Sync();
    }
}

void TopBarView::Show()
{
    // Once the run is over nothing brings the bar back: a popup that put it away (the notes
    // open at the hero's death) would otherwise return it above the run's end screens.
    if (const GameState* meta = CurrentRun::Meta(); meta != nullptr && meta->HasEnded)
    {
        return;
    }
    ShowBar();
    if (Hero* hero = GetHero())
    {
        Attach(hero);
    }
    Object().SetActive(true);
    if (DeckRemainingView* deck = DeckRemaining.Get())
    {
        deck->AddListeners();
        deck->Sync();
    }
}

void TopBarView::Dismiss()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && _dungeon == dungeon)
    {
        dungeon->CoinsUpdated.Unsubscribe(_coinsToken);
        _coinsToken = {};
    }
    if (HeroBubbleView* bubble = Bubble.Get())
    {
        bubble->Detach();
    }
    if (DeckRemainingView* deck = DeckRemaining.Get())
    {
        deck->RemoveListeners();
    }
    // A bar bound to no hero stays. One still bound to the hero of a dungeon that is over slides
    // out all the same (the dungeon's end lets go of the dungeon before it puts the bar away):
    // left up, it would hang over the screens between dungeons, and beside the next dungeon's
    // own bar, with the numbers it last read.
    if (_hero == nullptr)
    {
        return;
    }
    Unsubscribe();
    if (Object().IsActiveInHierarchy())
    {
        DismissBar();
    }
}

void TopBarView::OnDismissComplete()
{
    if (DeckRemainingView* deck = DeckRemaining.Get())
    {
        deck->Release();
    }
}

void TopBarView::ShowCoinView(bool show)
{
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    SceneObject* coins = CoinView.Get();
    DeckRemainingView* deck = DeckRemaining.Get();
    if (coins != nullptr)
    {
        tweens.Kill(*coins);
        coins->SetActive(show);
    }
    if (deck == nullptr)
    {
        return;
    }
    SceneObject& counter = deck->Object();
    tweens.Kill(counter);
    if (show)
    {
        engine::ScaleTo(tweens, counter, engine::Vec3{0.0f, 0.0f, 0.0f}, SWAP_SECONDS);
        return;
    }
    counter.SetActive(true);
    engine::ScaleTo(tweens, counter, _defaultDeckRemainingScale, SWAP_SECONDS);
    deck->Sync();
}

void TopBarView::ShakeCoinIcon()
{
    if (SceneObject* icon = XpIcon.Get())
    {
        engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
        tweens.Kill(*icon, true);
        engine::ShakePosition(tweens, *icon, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                              SHAKE_RANDOMNESS, true)
            .SetEase(engine::Ease::Linear);
    }
}

SceneObject* TopBarView::DeckCounter() const
{
    DeckRemainingView* deck = DeckRemaining.Get();
    return deck != nullptr ? &deck->Object() : nullptr;
}

} // namespace game
