/*
 * Runs the bar of Shop, Deck and Go between dungeons, from building its template to handing over
 * to the shop or the deck box and coming back. Create takes a bar and sets it up through Init, and
 * Show then makes it the current one. Shop and Deck copy the Go action, dismiss the bar and call
 * BringBack when the other screen closes, so the action passes from bar to bar. A dismissed bar
 * may be taken again, so Init and Observe drop earlier subscriptions before adding new ones. The
 * hero deck is a raw pointer, followed only while the run recorded with it is still current.
 */
#include "ui/between/UpgradeBottomBarView.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/Deck.h"
#include "core/StackableUi.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Injector.h"
#include "narration/tutorial/Tutorials.h"
#include "presenters/BetweenDungeonScreens.h"
#include "rules/HeroUtil.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/between/NextDungeonPreviewView.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ShadeView.h"
#include "ui/dungeon/SelectionGroup.h"
#include "ui/shop/DeckBox.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Color WARNING{0.86f, 0.16f, 0.12f, 1.0f};

void Caption(engine::Button* button, const std::string& text)
{
    if (button == nullptr)
    {
        return;
    }
    if (auto* label = button->Object().GetComponentInChildren<engine::TextLabel>(true))
    {
        label->SetText(TextCase::ToUpper(text));
    }
}

// Each button under its own key, the same for every bar: the bar that Shop or Deck brings
// back is a new one, and a press hammered across the change still acts once.
constexpr const char* SHOP_KEY = "ShopButton";
// PressDeck and OnSelectionGroupTriggered use these keys too, so a key press and a click on the
// same button share one debounce.
constexpr const char* DECK_KEY = "DeckButton";
constexpr const char* GO_BUTTON_KEY = "GoButton";
// Separate from GO_BUTTON_KEY because GoContinue already runs inside that key's debounce and then
// debounces the action itself.
constexpr const char* GO_KEY = "go";

// Makes the action the button's only click handler. The action may capture the bar by raw pointer,
// so the handler first checks through a handle that the bar still exists and accepts clicks.
void Wire(engine::Button* button, UiSpaceBottomBar& bar, const char* key,
          std::function<void()> action)
{
    if (button == nullptr)
    {
        return;
    }
    // Init wires the same buttons again at every reuse; without this, one press would reach
    // several handlers.
    button->OnClick().Clear();
    const engine::Handle<UiSpaceBottomBar> self(&bar);
    button->OnClick().Subscribe(
        [self, key, action]
        {
            const UiSpaceBottomBar* live = self.Get();
            if (live != nullptr && live->IsAcceptingClicks())
            {
                DebounceHelper::Instance().Debounce(key, action);
            }
        });
}

} // namespace

engine::SceneObject& UpgradeBottomBarView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(MapAssets::UpgradeBottomBarView);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({WIDTH, HEIGHT});
    using Word = ChromeTemplates::ButtonWord;
    // Shop and Go are both built with the Ok word and get their real captions later, Shop in Init
    // and Go in Create. With a spacing of 320 the three buttons stand at -320, 0 and 320.
    auto& shop = ChromeTemplates::AddButton(scenes, root, Word::Ok, {-BUTTON_SPACING, 0.0f});
    // The shop tip finds the button by its name to shine its spotlight on it.
    shop.Object().SetName(Tutorials::SHOP_BUTTON_OBJECT);
    auto& deck = ChromeTemplates::AddButton(scenes, root, Word::Deck, {0.0f, 0.0f});
    auto& go = ChromeTemplates::AddButton(scenes, root, Word::Ok, {BUTTON_SPACING, 0.0f});
    auto& bar = root.AddComponent<UpgradeBottomBarView>();
    bar.ShopButton = shop;
    bar.DeckButton = deck;
    bar.GoButton = go;
    engine::SceneObject& size = scenes.CreateObject("deck-size", deck.Object());
    auto& sizeRect = size.AddComponent<engine::RectTransform>();
    sizeRect.SetSize({200.0f, 52.0f});
    sizeRect.SetAnchoredPosition({0.0f, 78.0f});
    auto& text = size.AddComponent<engine::TextLabel>();
    text.SetFontSize(36.0f);
    text.SetColor(ArtPalette::BONE);
    text.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    // The count, the disc and its sign hang on the deck button, so they let the pointer through to
    // it.
    text.SetRaycastTarget(false);
    bar.DeckSizeText = text;
    // The warning mark: a red disc with an exclamation mark at the deck button's corner.
    engine::SceneObject& mark = scenes.CreateObject("too-big", deck.Object());
    auto& markRect = mark.AddComponent<engine::RectTransform>();
    markRect.SetSize({48.0f, 48.0f});
    markRect.SetAnchoredPosition({95.0f, 45.0f});
    auto& disc = mark.AddComponent<engine::Image>();
    disc.SetSprite(ChromeTemplates::CoreSprite("circle"));
    disc.SetColor(WARNING);
    disc.SetRaycastTarget(false);
    engine::SceneObject& sign = scenes.CreateObject("sign", mark);
    sign.AddComponent<engine::RectTransform>().SetSize({48.0f, 48.0f});
    auto& bang = sign.AddComponent<engine::TextLabel>();
    bang.SetFontSize(38.0f);
    bang.SetText("!");
    bang.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    bang.SetRaycastTarget(false);
    bar.DeckTooBigExclamation = mark;
    ChromeTemplates::RecycleOnReuse(root, bar);
    return root;
}

// A bar that the push listener has scaled to zero is still active and so still counts as current;
// one switched off does not.
UpgradeBottomBarView* UpgradeBottomBarView::Current()
{
    UpgradeBottomBarView* bar = _current.Get();
    return bar != nullptr && bar->Object().IsActiveInHierarchy() ? bar : nullptr;
}

UpgradeBottomBarView* UpgradeBottomBarView::Create(std::function<void()> go)
{
    auto* bar = ChromeTemplates::Take<UpgradeBottomBarView>(
        Assets::MapAssetLoader, MapAssets::UpgradeBottomBarView, "upgrade bar");
    if (bar == nullptr)
    {
        return nullptr;
    }
    bar->Object().SetActive(true);
    bar->SetEndY(END_Y);
    bar->IgnoreTimescale = true;
    bar->_go = std::move(go);
    // A pooled bar may still carry the action of its previous user, which would otherwise run at
    // the next Dismiss.
    bar->OnDismissAction = nullptr;
    if (GameState* meta = CurrentRun::Meta())
    {
        bar->Observe(meta->HeroDeck);
    }
    bar->Init();
    Caption(bar->GoButton.Get(), StringResource::Misc::GO);
    bar->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    bar->Sync();
    return bar;
}

// Runs the same setup as Create, which calls Init again afterwards; the repeat adds no second
// listener because Init first removes the ones it finds.
void UpgradeBottomBarView::Recycle()
{
    Init();
}

// Can be called any number of times on the same bar: handlers and listeners are replaced, not
// added to. It leaves _go alone, which Create sets before calling it.
void UpgradeBottomBarView::Init()
{
    Caption(ShopButton.Get(), StringResource::Misc::Shop);
    Wire(ShopButton.Get(), *this, SHOP_KEY, [this] { GoShop(); });
    Wire(DeckButton.Get(), *this, DECK_KEY, [this] { GoDeck(); });
    Wire(GoButton.Get(), *this, GO_BUTTON_KEY, [this] { GoContinue(); });
    // Listeners of an earlier showing go first, so that each is heard once.
    if (_pushListener)
    {
        UiStackManager::RemovePushListener(_pushListener);
    }
    if (_popListener)
    {
        UiStackManager::RemovePopListener(_popListener);
    }
    // Hidden while any other screen is on top; back when the preview, or nothing, is.
    const engine::Handle<UpgradeBottomBarView> self(this);
    // The listener holds a handle, as the bar may be destroyed while still registered. A tutorial
    // leaves the bar visible, since its tips may point at the bar's own buttons. Hiding is done by
    // scale and not by switching the object off, so Current still finds the bar.
    _pushListener = UiStackManager::AddPushListener(
        [self](const std::string&, StackableUi* pushed)
        {
            UpgradeBottomBarView* bar = self.Get();
            if (bar != nullptr && dynamic_cast<Tutorial*>(pushed) == nullptr)
            {
                bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
            }
        });
    _popListener = UiStackManager::AddPopListener(
        [self](const std::string&)
        {
            UpgradeBottomBarView* bar = self.Get();
            if (bar == nullptr)
            {
                return;
            }
            // Looks at what is left on the main stack, not at what was popped: with two screens
            // over the preview, closing the upper one keeps the bar hidden and closing the lower
            // one brings it back.
            StackableUi* top = UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL);
            if (top == nullptr || dynamic_cast<NextDungeonPreviewView*>(top) != nullptr)
            {
                const float scale = between::SettledScale();
                bar->Object().GetTransform().SetLocalScale({scale, scale, 1.0f});
            }
        });
    _isListening = true;
    GameState* meta = CurrentRun::Meta();
    if (meta != nullptr)
    {
        Observe(meta->HeroDeck);
    }
    // Without a run or without custom modifiers both buttons are shown. A challenge may hide them
    // separately, for example no Shop but still a Deck button to look at the cards.
    const DailyChallenge* modifier = meta != nullptr ? meta->CustomModifiers.get() : nullptr;
    if (engine::Button* shop = ShopButton.Get())
    {
        shop->Object().SetActive(modifier == nullptr || modifier->IsDeckModifiable);
    }
    if (engine::Button* deck = DeckButton.Get())
    {
        deck->Object().SetActive(modifier == nullptr || modifier->IsDeckViewable);
    }
}

// Callers may pass the deck already followed, as Show does, because the old tokens are dropped
// first and a change to the deck is still heard once.
void UpgradeBottomBarView::Observe(Deck<Tile>& heroDeck)
{
    // Our earlier subscriptions go first, from whichever deck they were on.
    if (_heroDeck != nullptr && _heroDeckRun == CurrentRun::Meta())
    {
        _heroDeck->CardAdded.Unsubscribe(_cardAdded);
        _heroDeck->CardRemoved.Unsubscribe(_cardRemoved);
    }
    _heroDeck = &heroDeck;
    _heroDeckRun = CurrentRun::Meta();
    const engine::Handle<UpgradeBottomBarView> self(this);
    _cardAdded = heroDeck.CardAdded.Subscribe(
        [self](const auto&)
        {
            if (UpgradeBottomBarView* bar = self.Get())
            {
                bar->HeroDeck_CardAdded();
            }
        });
    _cardRemoved = heroDeck.CardRemoved.Subscribe(
        [self](const auto&)
        {
            if (UpgradeBottomBarView* bar = self.Get())
            {
                bar->HeroDeck_CardRemoved();
            }
        });
}

void UpgradeBottomBarView::HeroDeck_CardAdded()
{
    Sync();
}

void UpgradeBottomBarView::HeroDeck_CardRemoved()
{
    Sync();
}

// Reached from the box's own Dismissed event. The token and the box are let go before BringBack,
// because the bar it shows may be this one and must start without ties to the closed box.
void UpgradeBottomBarView::OnDeckDismissAction(DeckBox& deckBox)
{
    deckBox.Dismissed.Unsubscribe(_deckBoxDismissed);
    _deckBoxDismissed = {};
    _deckBox = nullptr;
    // A copy: the new bar may be this very one, taken from the pool again.
    const std::function<void()> go = _go;
    BringBack(go);
}

// The action is captured by value, so it does not depend on this bar still being there or keeping
// the same _go. An empty action is passed over.
void UpgradeBottomBarView::GoContinue()
{
    // No click here: an accepted Go sounds the shop's exit as it leaves.
    DebounceHelper::Instance().Debounce(GO_KEY,
                                        [go = _go]
                                        {
                                            if (go)
                                            {
                                                go();
                                            }
                                        });
}

// Static, so that callbacks can use it after the bar that made them has gone. When Create gives no
// bar, nothing is shown.
void UpgradeBottomBarView::BringBack(const std::function<void()>& go)
{
    if (UpgradeBottomBarView* bar = Create(go))
    {
        bar->Show();
    }
}

UpgradeBottomBarView& UpgradeBottomBarView::Show()
{
    engine::Log::Warning("show bottom bar");
    // Dismiss unsubscribes from the deck but keeps the pointer, so a bar shown again picks up its
    // deck here, provided the run is the same.
    if (_heroDeck != nullptr && _heroDeckRun == CurrentRun::Meta())
    {
        Observe(*_heroDeck);
    }
    _current = this;
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->UpgradeBottomBarView.Set(this);
    }
    Sync();
    // Between dungeons the scene behind the interface is dimmed while the bar is up.
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* mainUi = directory->MainUi.Get())
        {
            // The shade is kept in _shadeView so that Dismiss can switch it off; as first sibling
            // it lies behind the rest of the interface.
            if (ShadeView* shade = ShadeView::ShowBehind(*mainUi, nullptr))
            {
                shade->Object().SetAsFirstSibling();
                _shadeView = shade;
            }
        }
    }
    UiSpaceBottomBar::Show();
    // Replaces the plain scale of 1 set by Create, or the zero left by the push listener.
    const float scale = between::SettledScale();
    Object().GetTransform().SetLocalScale({scale, scale, 1.0f});
    return *this;
}

void UpgradeBottomBarView::Dismiss()
{
    // Another bar may have been shown since and taken over as current; dismissing this one must
    // not clear that entry. The same check guards the directory below.
    if (_current.Get() == this)
    {
        _current = nullptr;
    }
    if (ViewLocator* directory = ViewLocator::Instance();
        directory != nullptr && directory->UpgradeBottomBarView.Get() == this)
    {
        directory->UpgradeBottomBarView.Set(nullptr);
    }
    if (ShadeView* shade = _shadeView.Get())
    {
        shade->Object().SetActive(false);
    }
    _shadeView = nullptr;
    RemoveListeners();
    UiSpaceBottomBar::Dismiss();
    // Comes last, when the listeners are gone and the base class has begun its dismissal, so the
    // action can create and show a bar without this call undoing it.
    if (OnDismissAction)
    {
        // A copy: the action may create a new bar, and this one may be taken from the pool.
        const std::function<void()> action = OnDismissAction;
        action();
    }
}

void UpgradeBottomBarView::OnSelectionGroupTriggered()
{
    // The type is written with its namespace because the member of the same name hides it inside
    // this class.
    const game::SelectionGroup* group = SelectionGroup.Get();
    if (group == nullptr)
    {
        return;
    }
    switch (group->SelectedIndex)
    {
    case 0:
        DebounceHelper::Instance().Debounce(SHOP_KEY, [this] { GoShop(); });
        break;
    case 1:
        DebounceHelper::Instance().Debounce(DECK_KEY, [this] { GoDeck(); });
        break;
    case 2:
        DebounceHelper::Instance().Debounce(GO_BUTTON_KEY, [this] { GoContinue(); });
        break;
    default:
        break;
    }
}

bool UpgradeBottomBarView::IsListening() const
{
    return _isListening;
}

// Called by both Dismiss and OnDestroy. Tokens are emptied after use, so a second call finds
// nothing left to remove. The deck pointer stays, since Show needs it to subscribe again.
void UpgradeBottomBarView::RemoveListeners()
{
    if (_pushListener)
    {
        UiStackManager::RemovePushListener(_pushListener);
    }
    if (_popListener)
    {
        UiStackManager::RemovePopListener(_popListener);
    }
    _pushListener = {};
    _popListener = {};
    _isListening = false;
    // The deck belongs to its run, so it is touched only while that run is current; otherwise the
    // tokens are just forgotten.
    if (_heroDeck != nullptr && _heroDeckRun == CurrentRun::Meta())
    {
        _heroDeck->CardAdded.Unsubscribe(_cardAdded);
        _heroDeck->CardRemoved.Unsubscribe(_cardRemoved);
    }
    _cardAdded = {};
    _cardRemoved = {};
    if (DeckBox* box = _deckBox.Get())
    {
        box->Dismissed.Unsubscribe(_deckBoxDismissed);
    }
    _deckBoxDismissed = {};
}

void UpgradeBottomBarView::OnStart()
{
    Sync();
}

void UpgradeBottomBarView::OnDestroy()
{
    RemoveListeners();
}

// Reads the current run directly, not the observed deck. Without a run the last count and mark
// stay as they are. With 12 cards and a maximum of 15 the label reads 12/15.
void UpgradeBottomBarView::Sync()
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    const bool fits = HeroUtil::IsDeckValid(meta->Hero.get(), meta->HeroDeck);
    if (engine::SceneObject* mark = DeckTooBigExclamation.Get())
    {
        mark->SetActive(!fits);
    }
    if (engine::TextLabel* text = DeckSizeText.Get())
    {
        text->SetText(std::to_string(HeroUtil::NumCardsInDeck(meta->HeroDeck)) + "/" +
                      std::to_string(HeroUtil::MaxDeckSize(meta->Hero.get())));
    }
}

// The callback given to the shop holds only the copied Go action and no pointer to this bar, which
// may be pooled or destroyed before the shop closes.
void UpgradeBottomBarView::GoShop()
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    // The shop takes the bar away; closing it brings a new one.
    const std::function<void()> go = _go;
    Dismiss();
    BetweenDungeonScreens::Get().ShowShop([go] { BringBack(go); });
}

// A key press does not go through the button, so the conditions a click would meet are checked
// here: a Deck button hidden by a challenge, or a bar not accepting clicks, makes the key do
// nothing.
void UpgradeBottomBarView::PressDeck()
{
    const engine::Button* deck = DeckButton.Get();
    if (deck != nullptr && deck->Object().IsActiveInHierarchy())
    {
        if (IsAcceptingClicks())
        {
            DebounceHelper::Instance().Debounce(DECK_KEY, [this] { GoDeck(); });
        }
    }
}

void UpgradeBottomBarView::GoDeck()
{
    // A box already open (asked for by another way) keeps the bar: no box of ours would close
    // to bring it back.
    if (CurrentRun::Meta() == nullptr || DeckBox::Current() != nullptr)
    {
        return;
    }
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    // Copied before Dismiss, whose OnDismissAction may create a bar from this same object and
    // replace _go.
    const std::function<void()> go = _go;
    Dismiss();
    DeckBox* box = DeckBox::OpenHeroDeck(nullptr);
    if (box == nullptr)
    {
        // No box to close: the bar comes back at once rather than leave the player without Go.
        BringBack(go);
        return;
    }
    _deckBox = box;
    // Subscribing has to come after Dismiss above, because RemoveListeners would drop the
    // subscription again.
    box->Dismissed.Unsubscribe(_deckBoxDismissed);
    const engine::Handle<UpgradeBottomBarView> self(this);
    _deckBoxDismissed = box->Dismissed.Subscribe(
        [self, go](DeckBox& closed)
        {
            // While this bar exists it does the tidying up and brings a bar back; if it was
            // destroyed meanwhile, the captured action is enough to make a new one.
            if (UpgradeBottomBarView* bar = self.Get())
            {
                bar->OnDeckDismissAction(closed);
                return;
            }
            BringBack(go);
        });
}

} // namespace game
