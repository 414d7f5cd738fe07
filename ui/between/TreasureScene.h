#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class MintBoxView;
class OkCancelBottomBar;
class ShadeView;
class Tile;

// The treasure between dungeons: a chest falls onto the screen, opens by itself and shows its
// cards, each with its big number. The first card is shown with its name and description, but
// nothing is chosen until the pointer enters a card, a card is clicked or an arrow key moves
// the choice; OK or a confirm key takes the chosen card, or none when nothing was chosen.
// Cancel or Escape, once the box stands open, puts the box back with its treasure. Either way
// the chest shuts and falls away before the screen reports, once, the slot taken, -1 for a box
// put back or BetweenDungeonScreens::NOTHING_TAKEN.
class TreasureScene final : public engine::Component, public StackableUi
{
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr float FALL_OFF_SCREEN_Y = -3000.0f;
    static constexpr float DROP_HEIGHT = 3000.0f;
    static constexpr double DROP_SECONDS = 0.2;
    static constexpr double WAIT_BEFORE_OPENING_SECONDS = 0.3;
    static constexpr double PAUSE_BEFORE_FALL_SECONDS = 0.2;
    static constexpr double FALL_SECONDS = 0.2;
    static constexpr const char* DEBOUNCE_KEY = "TreasureScene";
    static constexpr const char* CLICK_DEBOUNCE_KEY = "OnItemClicked";

    // None (with the error logged) when the template cannot give one.
    static TreasureScene* Create(std::vector<std::shared_ptr<Tile>> contents,
                                 std::function<void(int)> closed);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The box on show, if any.
    static TreasureScene* Current();

    TreasureScene& Show();
    // The pointer entered the card of the slot (its tag), or it was clicked.
    void OnItemSelected(const std::string& tag);
    void OnItemClicked(const std::string& tag);
    // Shows the card of the slot; it is chosen too unless only shown.
    void SelectTileInSlot(int slot, bool displayOnly);
    // The chest has landed: it opens.
    void OnBoxTapped();
    void ShowBottomBar();
    void Ok();
    void Cancel();

    // The chosen slot, -1 while none is.
    int SelectedSlot() const { return _selectedTileIndex; }
    // The slot whose card is shown with its texts, -1 before any.
    int ShownSlot() const { return _shownSlot; }
    bool IsAnimationCompleted() const { return _isAnimationCompleted; }
    // The view of the card in the slot, if any.
    engine::SceneObject* CardObject(int slot) const;
    // The pane over the card of the slot that takes the pointer for it.
    engine::SceneObject* CardHit(int slot) const;
    MintBoxView* Box() const;
    OkCancelBottomBar* Bar() const;

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    engine::Handle<engine::SceneObject> BoxAnchor;
    engine::Handle<engine::TextLabel> SelectedTileName;
    engine::Handle<engine::RichTextLabel> SelectedTileDescription;
    engine::Handle<engine::RichTextLabel> FlavorText;

private:
    static engine::Routine StartOpenAnimation(engine::Handle<TreasureScene> scene);
    static engine::Routine StartDismiss(engine::Handle<TreasureScene> scene);
    static engine::Routine Close(engine::Handle<TreasureScene> scene, bool isCancel);
    void SetPulse(int slot, bool isOn);
    // Lets go of the cards, the box, the shade and the bar, and turns the screen off.
    void TearDown();
    void Report(int slot);

    static inline engine::Handle<TreasureScene> _current;
    std::vector<std::shared_ptr<Tile>> _contents;
    std::vector<std::shared_ptr<Tile>> _shown;
    std::function<void(int)> _closed;
    engine::Handle<MintBoxView> _mintBoxView;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    int _selectedTileIndex = -1;
    int _shownSlot = -1;
    bool _isAnimationCompleted = false;
    bool _isOpen = false;
    bool _isClosing = false;
};

} // namespace game
