/*
 * Fills a bar with what taking or trashing one tile would bring, and turns a click or the confirm
 * key into that action. Create takes the bar, binds the tile and remembers the parent of the
 * tile's view; Show then listens to the coin count so that the prohibited sign stays current. A
 * click passes IsAnswering, then the debouncer, then Take or Discard, which check once more that
 * the tile is on the board. Take follows the step that TakeRules names, and a detour through the
 * replace screen comes back as a fresh TryTake. After either action the close-up closes and
 * ReturnView decides whether the view goes back to its old parent.
 */
#include "ui/screens/AcquireTileBar.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "rules/BonusOnAcquire.h"
#include "rules/HeroUtil.h"
#include "rules/TakeRules.h"
#include "text/strings/Errors.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/screens/SelectItemScreen.h"

#include <string>

namespace game
{
namespace
{

// Half the distance between the two buttons: the trash sits at x -260 and the take at 260, and the
// icons above each button share its x.
constexpr float BUTTON_X = 260.0f;
constexpr float ICONS_Y = 96.0f;
constexpr engine::Vec2 ICON_SIZE{48.0f, 48.0f};
constexpr engine::Vec2 SMALL_ICON_SIZE{40.0f, 40.0f};
constexpr engine::Vec2 REWARD_TEXT_SIZE{90.0f, 48.0f};
constexpr float REWARD_FONT_SIZE = 36.0f;
// Tint of the health number when BonusOnAcquire reports the amount as reduced.
constexpr engine::Color REDUCED_COLOR{0.45f, 0.9f, 0.45f, 1.0f};

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The one slot behind Current: Create fills it and Dismiss empties it. It is a local static, so it
// is built on the first call.
engine::Handle<AcquireTileBar>& CurrentBar()
{
    static engine::Handle<AcquireTileBar> bar;
    return bar;
}

// Raycasts are off because some of these pictures lie on the take button and would otherwise catch
// the clicks meant for it.
engine::Image& AddImage(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                        const char* sprite, engine::Vec2 size, engine::Vec2 position)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.GetRectTransform().SetSizeDelta(size);
    image.GetRectTransform().SetAnchoredPosition(position);
    image.SetRaycastTarget(false);
    return image;
}

// The text is aligned left, so a longer number grows away from the icon on its left instead of
// towards it.
engine::TextGraphic& AddReward(engine::SceneManager& scenes, engine::SceneObject& parent,
                               const char* name, engine::Vec2 position)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(REWARD_TEXT_SIZE);
    label.GetRectTransform().SetAnchoredPosition(position);
    label.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    label.SetFontSize(REWARD_FONT_SIZE);
    label.SetColor(ArtPalette::BONE);
    label.SetRaycastTarget(false);
    return label;
}

// A reward as the bar shows it: a gain with its plus sign, a cost with its minus, 0 for none.
std::string Signed(int amount)
{
    // std::to_string writes the minus itself, so only a gain needs a sign added: 3 gives "+3", -2
    // gives "-2" and 0 gives "0".
    return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

void Toast(const std::string& message)
{
    // A refusal that gives no reason shows nothing rather than an empty box.
    if (!message.empty())
    {
        ToastPresenter::Get().ShowError(message, AcquireTileBar::TOAST_SECONDS);
    }
}

// Without a dungeon or a belt the count is 0, which reads as room for a tile; a retry started on
// that ground still ends at the board check in Take.
int BeltCount()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Belt != nullptr
               ? static_cast<int>(dungeon->Belt->SafeNonNullTiles().size())
               : 0;
}

// Looks the tile up by its address, so an equal tile elsewhere on the board does not count. With
// no dungeon or no board the answer is false, which stops both actions.
bool IsOnBoard(const Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Board != nullptr &&
           dungeon->Board->IndexOfTile(&tile) >= 0;
}

// The counter lasts as long as the program and goes up before use, so the first keys are
// "AcquireTileBar-retry-1" and "AcquireTileBar-retry-2", and no two retries share one.
std::string FreshRetryKey()
{
    static unsigned long retries = 0;
    return std::string(AcquireTileBar::DEBOUNCE_KEY) + "-retry-" + std::to_string(++retries);
}

} // namespace

AcquireTileBar* AcquireTileBar::Current()
{
    return CurrentBar().Get();
}

// The caller gets a bar that is filled but not yet listening for coins; Show does that. Given no
// tile, the bar comes back unfilled and does not become the current one.
AcquireTileBar* AcquireTileBar::Create(std::shared_ptr<Tile> selectedTile)
{
    auto* bar = ChromeTemplates::Take<AcquireTileBar>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::AcquireTileBar, "take bar");
    if (bar == nullptr || selectedTile == nullptr)
    {
        return bar;
    }
    // Recycle does nothing, so a bar that served before may still hold a coin subscription. It has
    // to go before the bar turns to another tile.
    bar->StopListening();
    bar->_selectedTile = std::move(selectedTile);
    View* view = bar->_selectedTile->GetView();
    // The parent the view has at this moment is where ReturnView puts it back, so Create must run
    // before the view is moved under the close-up's anchor.
    bar->_originalParent = view != nullptr ? view->Object().Parent() : nullptr;
    // A reused bar must not answer for its last close-up. Until SetScreen names the new one,
    // OnUpdate does nothing.
    bar->_screen = nullptr;
    bar->Fill();
    CurrentBar() = bar;
    return bar;
}

// Builds the objects first and wires them into the bar's handles at the end; Fill and the
// accessors reach the parts through those handles and not by name.
engine::SceneObject& AcquireTileBar::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::AcquireTileBar);
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, the middle of the parent's bottom edge, so the size below
    // is the bar's full size and does not stretch with the parent.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({WIDTH, HEIGHT});

    // The trash on the left with what it brings above it.
    engine::Button& trash = ChromeTemplates::AddButton(
        scenes, root, ChromeTemplates::ButtonWord::Trash, {-BUTTON_X, 0.0f});
    engine::SceneObject& trashIcons = scenes.CreateObject("TrashIcons", root);
    trashIcons.AddComponent<engine::RectTransform>().SetAnchoredPosition({-BUTTON_X, ICONS_Y});
    AddImage(scenes, trashIcons, "CoinIcon", "coin", SMALL_ICON_SIZE, {-95.0f, 0.0f});
    engine::TextGraphic& trashGold =
        AddReward(scenes, trashIcons, "TrashGoldRewardText", {-25.0f, 0.0f});
    AddImage(scenes, trashIcons, "HealthIcon", "health_icon", SMALL_ICON_SIZE, {45.0f, 0.0f});
    engine::TextGraphic& trashHealth =
        AddReward(scenes, trashIcons, "TrashHealthRewardText", {115.0f, 0.0f});

    // The take on the right: its picture, the sign that a press would be refused, and what
    // taking brings or costs above it.
    engine::SceneObject& takeObject = scenes.CreateObject("TakeButton", root);
    auto& face = takeObject.AddComponent<engine::Image>();
    face.SetSprite(ChromeTemplates::CoreSprite("button_green"));
    face.GetRectTransform().SetSizeDelta(ChromeTemplates::BUTTON_SIZE);
    face.GetRectTransform().SetAnchoredPosition({BUTTON_X, 0.0f});
    auto& take = takeObject.AddComponent<engine::Button>();
    engine::Image& arrow = AddImage(scenes, takeObject, "acquireIcon",
                                    CoreUiAssetsLoader::DownArrow, {64.0f, 64.0f}, {});
    // A child of the take button, so it also disappears from view when the button is switched off.
    engine::Image& prohibited = AddImage(scenes, takeObject, "ProhibitedIcon", "prohibited-icon",
                                         ICON_SIZE, {96.0f, 28.0f});
    engine::SceneObject& acquireIcons = scenes.CreateObject("AcquireIcons", root);
    acquireIcons.AddComponent<engine::RectTransform>().SetAnchoredPosition({BUTTON_X, ICONS_Y});
    engine::Image& goldIcon =
        AddImage(scenes, acquireIcons, "AcquireGoldIcon", "coin", SMALL_ICON_SIZE, {-95.0f, 0.0f});
    // The number hangs under its icon, so switching the icon off hides both. The offset of 70 puts
    // it at -95 + 70 = -25, the same x as the trash side's gold number.
    engine::TextGraphic& acquireGold =
        AddReward(scenes, goldIcon.Object(), "AcquireGoldRewardText", {70.0f, 0.0f});
    engine::Image& healthIcon = AddImage(scenes, acquireIcons, "AcquireHealthIcon", "health_icon",
                                         SMALL_ICON_SIZE, {45.0f, 0.0f});
    // Under its icon again: 45 + 70 = 115, level with the trash side's health number.
    engine::TextGraphic& acquireHealth =
        AddReward(scenes, healthIcon.Object(), "AcquireHealthRewardText", {70.0f, 0.0f});

    auto& bar = root.AddComponent<AcquireTileBar>();
    bar.SetEndY(END_Y);
    bar._takeButton = &take;
    bar._trashButton = &trash;
    bar._trashIcons = &trashIcons;
    bar._trashGold = &trashGold;
    bar._trashHealth = &trashHealth;
    bar._acquireIcon = &arrow;
    bar._acquireIcons = &acquireIcons;
    bar._acquireGoldIcon = &goldIcon.Object();
    bar._acquireGold = &acquireGold;
    bar._acquireHealthIcon = &healthIcon.Object();
    bar._acquireHealth = &acquireHealth;
    bar._prohibited = &prohibited.Object();
    // Off from the start: only SyncProhibited can switch the sign on, as ShowTakeButton just keeps
    // it or puts it out.
    prohibited.Object().SetActive(false);
    return root;
}

// Writes everything that depends on the tile, including what is zero or hidden, because a reused
// bar still shows the tile before. It needs _selectedTile set, as it is dereferenced at once.
void AcquireTileBar::Fill()
{
    Tile& tile = *_selectedTile;
    ShowTakeButton(TakeRules::IsTakeOffered(tile));
    ShowTrashButton(TakeRules::IsDiscardOffered(tile));
    const engine::Handle<AcquireTileBar> self(this);
    if (engine::Button* take = TakeButton())
    {
        // Without the clear, a reused bar would run the handlers of its earlier fills as well, and
        // one click would ask for several takes.
        take->OnClick().Clear();
        take->OnClick().Subscribe(
            [self]
            {
                // Asked at the moment of the click, since the bar may have begun to slide out or
                // been covered by another screen after it was filled.
                if (AcquireTileBar* live = self.Get(); live != nullptr && live->IsAnswering())
                {
                    live->TryTake(std::nullopt);
                }
            });
    }
    if (engine::Image* icon = AcquireIcon())
    {
        icon->SetSprite(ChromeTemplates::CoreSprite(TakeRules::TakeIcon(tile)));
    }
    // Must come after ShowTakeButton, because the sign depends on whether the take button is
    // switched on.
    SyncProhibited();
    if (engine::Button* trash = TrashButton())
    {
        trash->OnClick().Clear();
        trash->OnClick().Subscribe(
            [self]
            {
                if (AcquireTileBar* live = self.Get(); live != nullptr && live->IsAnswering())
                {
                    live->TryDiscard();
                }
            });
    }
    if (engine::TextGraphic* text = TrashHealthRewardText())
    {
        // The trash numbers carry a fixed plus, unlike the take's, so an amount of 0 reads "+0"
        // here.
        text->SetText("+" + std::to_string(TakeRules::TrashHealth(tile)));
    }
    if (engine::TextGraphic* text = TrashGoldRewardText())
    {
        text->SetText("+" + std::to_string(HeroUtil::GoldFromDiscard(&tile)));
    }
    if (engine::SceneObject* icons = _acquireIcons.Get())
    {
        icons->SetActive(TakeRules::IsTakeOffered(tile));
    }
    bool isReduced = false;
    // The call also reports through isReduced whether the amount was cut, which picks the colour
    // below.
    const int health = BonusOnAcquire::HealthAmount(tile, isReduced);
    if (engine::TextGraphic* text = AcquireHealthRewardText())
    {
        text->SetText(Signed(health));
        text->SetColor(isReduced ? REDUCED_COLOR : ArtPalette::BONE);
    }
    if (engine::SceneObject* icon = AcquireHealthIcon())
    {
        // The number is a child of the icon, so a take that changes no health shows neither. A
        // cost is not 0 and stays visible.
        icon->SetActive(health != 0);
    }
    const int gold = BonusOnAcquire::GoldAmount(tile);
    if (engine::TextGraphic* text = AcquireGoldRewardText())
    {
        text->SetText(Signed(gold));
    }
    if (engine::SceneObject* icon = AcquireGoldIcon())
    {
        icon->SetActive(gold != 0);
    }
    // Back to full size, in case an earlier use left the bar scaled.
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Runs from Fill and on each coin update, as a change in gold can change whether the take is
// prohibited. With the take button off, the sign goes off too, whatever the rules say.
void AcquireTileBar::SyncProhibited()
{
    engine::SceneObject* prohibited = ProhibitedIcon();
    engine::Button* take = TakeButton();
    if (prohibited == nullptr || _selectedTile == nullptr)
    {
        return;
    }
    const bool isTakeShown = take != nullptr && take->Object().IsActiveSelf();
    prohibited->SetActive(isTakeShown && TakeRules::IsProhibited(*_selectedTile));
}

AcquireTileBar& AcquireTileBar::Show()
{
    UiSpaceBottomBar::Show();
    // Dropping the old subscription first means a second Show leaves one listener and not two, of
    // which only the last token would be known.
    StopListening();
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        const engine::Handle<AcquireTileBar> self(this);
        // The new amount is ignored: the rules are asked again about the tile. The handler holds a
        // handle and looks the bar up on each update, so it does nothing once the bar is gone.
        _goldToken = dungeon->CoinsUpdated.Subscribe(
            [self](int)
            {
                if (AcquireTileBar* live = self.Get())
                {
                    live->SyncProhibited();
                }
            });
    }
    return *this;
}

void AcquireTileBar::Dismiss()
{
    StopListening();
    UiSpaceBottomBar::Dismiss();
    // A newer bar may have taken the slot while this one was still up, and that one must stay
    // current.
    if (CurrentBar().Get() == this)
    {
        CurrentBar() = nullptr;
    }
}

// May be called at any time, as without a token it does nothing. When the run has no dungeon left
// there is nothing to unsubscribe from, and just the token is dropped.
void AcquireTileBar::StopListening()
{
    if (!_goldToken.has_value())
    {
        return;
    }
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->CoinsUpdated.Unsubscribe(*_goldToken);
    }
    _goldToken.reset();
}

void AcquireTileBar::OnDestroy()
{
    // Covers a bar that is destroyed without having been dismissed.
    StopListening();
}

void AcquireTileBar::ShowTakeButton(bool shouldShow)
{
    if (engine::Button* take = TakeButton())
    {
        take->Object().SetActive(shouldShow);
    }
    if (engine::SceneObject* prohibited = ProhibitedIcon())
    {
        // Showing the button keeps the sign as it was and does not work it out anew, so after a
        // hide and a show it stays off until the next SyncProhibited.
        prohibited->SetActive(shouldShow && prohibited->IsActiveSelf());
    }
    if (engine::SceneObject* icons = _acquireIcons.Get())
    {
        icons->SetActive(shouldShow);
    }
}

void AcquireTileBar::ShowTrashButton(bool shouldShow)
{
    if (engine::Button* trash = TrashButton())
    {
        trash->Object().SetActive(shouldShow);
    }
    if (engine::SceneObject* icons = _trashIcons.Get())
    {
        icons->SetActive(shouldShow);
    }
}

// Without a key of its own the take uses DEBOUNCE_KEY, which TryDiscard uses too, so the debouncer
// counts a take and a trash as the same press.
void AcquireTileBar::TryTake(const std::optional<std::string>& debounceId)
{
    const engine::Handle<AcquireTileBar> self(this);
    DebounceHelper::Instance().Debounce(debounceId.value_or(DEBOUNCE_KEY),
                                        [self]
                                        {
                                            if (AcquireTileBar* live = self.Get())
                                            {
                                                live->Take();
                                            }
                                        });
}

void AcquireTileBar::TryDiscard()
{
    const engine::Handle<AcquireTileBar> self(this);
    DebounceHelper::Instance().Debounce(DEBOUNCE_KEY,
                                        [self]
                                        {
                                            if (AcquireTileBar* live = self.Get())
                                            {
                                                live->Discard();
                                            }
                                        });
}

void AcquireTileBar::Take()
{
    // A copy of the shared pointer keeps the tile alive to the end of the method, even if one of
    // the calls below changes the bar's selection.
    const std::shared_ptr<Tile> tile = _selectedTile;
    // The board may have changed between the press and this call, so a tile that has left it is
    // ignored without a toast.
    if (tile == nullptr || !IsOnBoard(*tile))
    {
        return;
    }
    // The rules choose one step and each case returns, so a press leads to one outcome.
    switch (TakeRules::Next(*tile))
    {
    case TakeRules::Step::NoRoom:
        Toast(StringResource::Errors::NO_REPLACEABLE_TILES);
        return;
    case TakeRules::Step::WouldKill:
        Toast(StringResource::Errors::ACQUIRE_WOULD_KILL);
        return;
    case TakeRules::Step::Refused:
        Toast(TakeRules::RefusalReason(*tile));
        return;
    case TakeRules::Step::Replace:
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon == nullptr || dungeon->Belt == nullptr)
        {
            return;
        }
        Sounds::PlaySound(Sounds::ITEM_GET_FULL_INVENTORY);
        const engine::Handle<AcquireTileBar> self(this);
        // The callback retries only if the bar still serves the same tile and the belt now has a
        // free slot; if it is still full, nothing happens. The retry enters through TryTake, so
        // Take asks the rules afresh instead of assuming the tile may now be taken.
        ReplaceScreenPresenter::Get().Show(*tile, *dungeon->Belt,
                                           [self, tile]
                                           {
                                               AcquireTileBar* live = self.Get();
                                               // A retry under a key of its own, so the
                                               // debouncer never drops it.
                                               if (live != nullptr && live->_selectedTile == tile &&
                                                   BeltCount() < Belt::SLOT_COUNT)
                                               {
                                                   live->TryTake(FreshRetryKey());
                                               }
                                           });
        return;
    }
    case TakeRules::Step::ShortOfGold:
    {
        // Refused here for every kind of tile: a tile whose own take would not check the price
        // must not be taken unpaid either.
        const std::string reason = tile->CantAcquireReason();
        // The tile's own reason comes first, and the general message fills in when it gives none.
        Toast(reason.empty() ? StringResource::Errors::NOT_ENOUGH_COINS : reason);
        if (engine::SceneObject* counter = TopBarPresenter::Get().GoldIcon())
        {
            if (StylizedPing* ping = StylizedPing::Create())
            {
                ping->ShowOver(*counter, true);
            }
        }
        return;
    }
    case TakeRules::Step::Take:
        if (auto* view = dynamic_cast<TileView*>(tile->GetView()))
        {
            view->RightActionSelected();
        }
        // The take may have opened a screen of its own above the close-up (a drafted tile's
        // choice): only the close-up closes.
        if (SelectItemScreen* closeUp = Screen())
        {
            UiStackManager::Remove(MAIN, closeUp);
        }
        else
        {
            UiStackManager::Pop(MAIN);
        }
        // Comes after the view's action and the closing, because it judges by where the view ended
        // up.
        ReturnView();
        return;
    }
}

// No rules are asked here, unlike in Take: a tile on the board goes straight to its view's left
// action, and the view is put back if it has not moved on.
void AcquireTileBar::Discard()
{
    const std::shared_ptr<Tile> tile = _selectedTile;
    if (tile == nullptr || !IsOnBoard(*tile))
    {
        return;
    }
    if (auto* view = dynamic_cast<TileView*>(tile->GetView()))
    {
        view->LeftActionSelected();
    }
    UiStackManager::Pop(MAIN);
    ReturnView();
}

// Does nothing when the tile has no view or the remembered parent is gone.
void AcquireTileBar::ReturnView()
{
    View* view = _selectedTile != nullptr ? _selectedTile->GetView() : nullptr;
    engine::SceneObject* parent = _originalParent.Get();
    if (view == nullptr || parent == nullptr)
    {
        return;
    }
    // A take or trash may have played at once and sent the view on (into the belt), or used
    // the tile up and hidden its view where it was (an instant tile): only a view still shown
    // by the close-up, of a tile still on the board, goes back.
    const SelectItemScreen* screen = Screen();
    // With no close-up the anchor is null, so a view that has a parent is left where it is.
    engine::SceneObject* anchor = screen != nullptr ? screen->TileAnchor() : nullptr;
    if (view->Object().Parent() != anchor || !view->Object().IsActiveSelf() ||
        !IsOnBoard(*_selectedTile))
    {
        return;
    }
    view->Object().SetParent(parent, true);
    view->Object().SetActive(true);
}

// Watches the tile and the confirm key on each update, but only while the close-up is open.
void AcquireTileBar::OnUpdate()
{
    SelectItemScreen* screen = Screen();
    if (screen == nullptr || !screen->IsOpen() || _selectedTile == nullptr)
    {
        return;
    }
    // A tile that leaves the board while its close-up is up takes the close-up with it.
    if (!IsOnBoard(*_selectedTile))
    {
        UiStackManager::Remove(MAIN, screen);
        // Leaving here keeps the confirm key from asking for a tile that is gone.
        return;
    }
    // The confirm key takes only while this close-up is the screen in front: on the replace
    // screen above it, it must not ask for another one.
    if (KeyboardManager::Instance().IsConfirmButtonTapped() && IsAcceptingClicks() &&
        UiStackManager::FocusedChannel() == MAIN && UiStackManager::Peek(MAIN) == screen)
    {
        TryTake(std::nullopt);
    }
}

SelectItemScreen* AcquireTileBar::Screen() const
{
    return _screen.Get();
}

// Passing null just clears the link; no taps are claimed then.
void AcquireTileBar::SetScreen(SelectItemScreen* screen)
{
    _screen = screen;
    // The bar's buttons are its close-up's: they answer while the close-up is in front, and
    // not under the replace screen it may open.
    if (screen != nullptr)
    {
        UiStackManager::ClaimTaps(Object(), screen);
    }
}

// Without a close-up there is no claim to ask about, so it is enough that the bar accepts clicks.
bool AcquireTileBar::IsAnswering() const
{
    return IsAcceptingClicks() && (Screen() == nullptr || UiStackManager::MayTap(Object()));
}

// This and the accessors below give null when the part was not wired or no longer exists, which is
// why their callers test the result first.
engine::Button* AcquireTileBar::TakeButton() const
{
    return _takeButton.Get();
}

engine::Button* AcquireTileBar::TrashButton() const
{
    return _trashButton.Get();
}

engine::SceneObject* AcquireTileBar::ProhibitedIcon() const
{
    return _prohibited.Get();
}

engine::Image* AcquireTileBar::AcquireIcon() const
{
    return _acquireIcon.Get();
}

engine::SceneObject* AcquireTileBar::AcquireGoldIcon() const
{
    return _acquireGoldIcon.Get();
}

engine::SceneObject* AcquireTileBar::AcquireHealthIcon() const
{
    return _acquireHealthIcon.Get();
}

engine::TextGraphic* AcquireTileBar::AcquireGoldRewardText() const
{
    return _acquireGold.Get();
}

engine::TextGraphic* AcquireTileBar::AcquireHealthRewardText() const
{
    return _acquireHealth.Get();
}

engine::TextGraphic* AcquireTileBar::TrashGoldRewardText() const
{
    return _trashGold.Get();
}

engine::TextGraphic* AcquireTileBar::TrashHealthRewardText() const
{
    return _trashHealth.Get();
}

} // namespace game
