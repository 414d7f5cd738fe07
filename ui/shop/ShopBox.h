#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "text/StaticText.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class CancelRerollDeckBar;
class OkCancelBottomBar;
class SelectItemScreen;
class ShadeView;
class ShopPriceBubble;
class Tile;

// A tap on a card or a cell of the between-dungeon screens: the first click of a burst runs the
// action, the rest are the same tap hammered.
class CardTap final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData& event) override;

    std::function<void()> Action;
    bool IsClickEnabled = true;
};

// The gem shop between two dungeons: a crate drops in with the run's stock in six slots (two
// rows of three), each card with its price in a bubble, the gems at the top and a bar with
// cancel, reroll and deck. A card tapped, or chosen with the arrow keys and confirmed, opens
// the buy view. Closing the shop runs the opener's action once, at once, while the crate
// falls away; a reroll drops the crate out and back with the new stock, and nothing in the
// crate answers while it is away.
class ShopBox final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // Its title.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr int SLOTS_PER_ROW = 3;
    static constexpr double DROP_SECONDS = 0.4;
    static constexpr float DROP_HEIGHT = 3000.0f;
    static constexpr double TITLE_SECONDS = 0.2;
    static constexpr double TITLE_DELAY_SECONDS = 0.4;
    static constexpr double FALL_SECONDS = 0.3;
    static constexpr double FALL_DELAY_SECONDS = 0.1;
    // The bubbles wait this long in game time after the cards come in, then each pops up after
    // a cosmetic delay of up to four steps of real time; the bar follows them.
    static constexpr double BUBBLE_WAIT_SECONDS = 0.8;
    static constexpr int BUBBLE_DELAY_STEPS = 5;
    static constexpr double BUBBLE_DELAY_STEP_SECONDS = 0.05;

    // The open shop, or none.
    static ShopBox* Current();
    // Opens the shop over the run's stock; none (with nothing shown) without a run or when the
    // template cannot give one. closed runs once the shop has closed.
    static ShopBox* Open(std::function<void()> closed);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Fills the slots from the run's stock again and redraws the gems.
    void Attach();
    void Reroll();
    void ShowDeck();
    // Opens the buy view on the card of the slot; nothing for an empty slot.
    void Inspect(int slot);
    // The slot the arrow keys have reached (an empty one never), or -1.
    int Cursor() const { return _cursor; }
    void MoveCursor(int dx, int dy);
    void SyncGems();
    void ShowBottomBar();
    // The card view of each slot, none for an empty one.
    std::vector<engine::SceneObject*> CardViews() const;
    engine::SceneObject* SlotObject(int slot) const;
    CancelRerollDeckBar* BottomBar() const;
    // The price bubble of the slot once it has popped up, none before and for an empty slot.
    ShopPriceBubble* Bubble(int slot) const;
    void ShowBubble(int slot, bool isShown, float durationMultiplier);
    // The crate or its title is on the move (dropping in, falling out for a reroll or away).
    bool IsMoving() const;
    // A reroll's crate is away: nothing in it answers until it is back.
    bool IsRerolling() const { return _isRerolling; }

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    static engine::Routine StartBubbles(engine::Handle<ShopBox> shop);
    void Close();
    void ClearSlots();
    void Drop();
    // Title and crate fall below the screen; then runs once they are gone.
    void FallAway(double titleSeconds, std::function<void()> then);
    // The end of the closing: the crate is gone, the panel turns off.
    void FinishClosing();
    void SyncCursor();

    std::vector<engine::Handle<engine::SceneObject>> _slots;
    std::vector<engine::Handle<ShopPriceBubble>> _bubbles;
    std::vector<std::shared_ptr<Tile>> _shown;
    engine::Handle<engine::SceneObject> _box;
    engine::Handle<engine::SceneObject> _cursorFrame;
    engine::Handle<engine::TextGraphic> _title;
    engine::RoutineHandle _startBubbles;
    engine::Handle<CancelRerollDeckBar> _bottomBar;
    engine::Handle<ShadeView> _shade;
    std::function<void()> _closed;
    int _cursor = -1;
    bool _isOpen = false;
    bool _isClosing = false;
    bool _isRerolling = false;
};

// The close-up of one card for sale: its description and price, a BUY bar and arrows (and the
// left and right keys) that browse the other cards still for sale. A confirm key buys the card
// shown.
class BuyItemView final : public engine::Component, public StackableUi
{
public:
    static BuyItemView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    BuyItemView& Show(ShopBox& shop, int slot);
    void TryBuyCurrentItem();
    // +1 or -1: the next card for sale that way, if any.
    void Browse(int direction);
    int Slot() const { return _slot; }
    OkCancelBottomBar* BuyBar() const;
    engine::SceneObject* LeftArrow() const;
    engine::SceneObject* RightArrow() const;

    void OnDismiss() override { Finish(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    // The next slot with a card for sale from the current one in the direction, or -1.
    int NextForSale(int direction) const;
    void Select(int slot);
    void PutBack();
    void Sync();
    void Finish();

    engine::Handle<ShopBox> _shop;
    engine::Handle<SelectItemScreen> _closeUp;
    engine::Handle<OkCancelBottomBar> _buyBar;
    engine::Handle<ShadeView> _shade;
    engine::Handle<engine::TextGraphic> _cost;
    engine::Handle<engine::SceneObject> _priceTag;
    engine::Handle<engine::SceneObject> _left;
    engine::Handle<engine::SceneObject> _right;
    std::shared_ptr<Tile> _item;
    int _slot = -1;
    bool _isOpen = false;
};

} // namespace game
