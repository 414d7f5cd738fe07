#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "ui/chrome/UiSpaceBottomBar.h"

#include <functional>
#include <memory>

namespace engine
{
class Button;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// The bar between dungeons under the next dungeon's preview: Shop, Deck and Go, the hero deck's
// size against its maximum and a warning mark while the deck holds too many cards. It hides
// while another screen is on top of the "main" stack and comes back when the player is back at
// the preview; Go is the run rules' own, which may refuse.
class DeckBox;
class GameState;
class SelectionGroup;
class ShadeView;
class Tile;
template <class T> class Deck;

class UpgradeBottomBarView final : public UiSpaceBottomBar
{
public:
    static constexpr float END_Y = 55.0f;
    static constexpr float BUTTON_SPACING = 320.0f;

    // A bar from the map pack's template, not yet shown; none (with the error logged) when the
    // template cannot give one.
    static UpgradeBottomBarView* Create(std::function<void()> go);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static UpgradeBottomBarView* Current();

    UpgradeBottomBarView& Show() override;
    // Slides out and lets go of the stack's listeners.
    void Dismiss() override;
    // The deck's count and the warning mark from the run.
    void Sync();
    // The pool hands the bar out again: it starts afresh.
    void Recycle();
    // Follows this deck's cards coming and going; each handler is subscribed once however
    // often the bar is told.
    void Observe(Deck<Tile>& heroDeck);
    bool IsListening() const;
    // The deck key: what the Deck button does, while the button is shown.
    void PressDeck();

    engine::Handle<engine::Button> ShopButton;
    engine::Handle<engine::Button> DeckButton;
    engine::Handle<engine::Button> GoButton;
    engine::Handle<engine::SceneObject> DeckTooBigExclamation;
    engine::Handle<engine::TextLabel> DeckSizeText;
    // A keyboard selection over Shop, Deck and Go, when the bar is given one; its entries 0, 1
    // and 2 are the three buttons (OnSelectionGroupTriggered).
    engine::Handle<game::SelectionGroup> SelectionGroup;
    // Run at the end of every Dismiss when set; a bar taken from the pool starts without one.
    std::function<void()> OnDismissAction;

    // The selection group's entry chosen: Shop, Deck or Go by its index, each through its
    // button's debounce; any other index does nothing.
    void OnSelectionGroupTriggered();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Rebinds the buttons and the stack's listeners and shows the buttons the run allows.
    void Init();
    void RemoveListeners();
    void HeroDeck_CardAdded();
    void HeroDeck_CardRemoved();
    // The deck box this bar opened has closed: a new bar takes its place.
    void OnDeckDismissAction(DeckBox& deckBox);
    void GoShop();
    void GoDeck();
    void GoContinue();
    // A new bar shown in place of one that Shop or Deck took away.
    static void BringBack(const std::function<void()>& go);

    static inline engine::Handle<UpgradeBottomBarView> _current;
    std::function<void()> _go;
    engine::Handle<DeckBox> _deckBox;
    engine::EventToken _deckBoxDismissed{};
    engine::Handle<ShadeView> _shadeView;
    Deck<Tile>* _heroDeck = nullptr;
    // The run whose deck it is: a deck of a run that has ended is gone with it.
    const GameState* _heroDeckRun = nullptr;
    engine::EventToken _cardAdded{};
    engine::EventToken _cardRemoved{};
    engine::EventToken _pushListener{};
    engine::EventToken _popListener{};
    bool _isListening = false;
};

} // namespace game
