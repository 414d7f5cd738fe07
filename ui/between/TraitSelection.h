#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Image;
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;
class Trait;
class TraitPack;
class TraitStickerView;

// One perk on offer: its sticker on the left, its name and its description, bright while it is
// the selected one and dimmed otherwise. A click reports the row; what a click means is the
// owner's. Rows come from the traits pack's pool and can sit in any list of perks.
class TraitSelectionRow final : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr float WIDTH = 980.0f;
    static constexpr float HEIGHT = 170.0f;

    // A row for the perk, reused when one is free, with no click listener left from its last
    // use; none (with the error logged) when the template cannot give one.
    static TraitSelectionRow* Create(std::shared_ptr<Trait> trait);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Name, description and sticker from the perk.
    void Sync();
    void MarkAsSelected();
    void UnmarkAsSelected();
    bool IsSelected() const { return _isSelected; }
    Trait* GetTrait() const { return _trait.get(); }
    void Recycle();

    void OnPointerClick(const engine::PointerEventData& event) override;

    // Runs with the row when it is clicked or tapped.
    std::function<void(TraitSelectionRow&)> Clicked;

    engine::Handle<engine::TextLabel> Title;
    engine::Handle<engine::RichTextLabel> Description;
    engine::Handle<engine::SceneObject> StickerAnchor;

private:
    std::shared_ptr<Trait> _trait;
    engine::Handle<TraitStickerView> _sticker;
    bool _isSelected = false;
};

// The choice of one perk out of four between dungeons (or from an effect): the rows of the run's
// offer with the first selected, a cancel and an OK button. A click or an arrow key selects, OK
// or a confirm key takes the selected perk once; cancel, its button or Escape, closes the screen
// without a perk. An empty offer says so and closes at once.
class TraitSelectionScreen final : public engine::Component, public StackableUi
{
public:
    static constexpr float ROW_GAP = 12.0f;
    static constexpr double KEYWORD_DELAY_SECONDS = 0.1;

    // The screen over the run's current offer; taken runs once a perk has been taken (and once
    // for an empty offer, which can never offer anything), closed once the player put the
    // choice away without one. None when the template cannot give one.
    static TraitSelectionScreen* Create(std::function<void()> taken,
                                        std::function<void()> closed = {});
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The screen on show, if any.
    static TraitSelectionScreen* Current();

    TraitSelectionScreen& Show();
    void SelectIndex(int index);
    // The keyword tips of the clicked row's perk, shortly after the click.
    void ShowKeywordTips(int index);
    // Takes the selected perk: the hero gets a copy, the screen closes, taken runs.
    void Continue();
    void Cancel();
    void Dismiss();

    int SelectedIndex() const { return _selectedIndex; }
    const std::vector<TraitSelectionRow*>& Rows() const { return _rows; }
    bool IsOpen() const { return _isOpen; }

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    engine::Handle<engine::SceneObject> RowsParent;
    OkCancelBottomBar* Bar() const;

private:
    void RenderRows();
    void Close();
    void CloseWithoutPerk();

    static inline engine::Handle<TraitSelectionScreen> _current;

    std::shared_ptr<TraitPack> _pack;
    std::vector<TraitSelectionRow*> _rows;
    std::function<void()> _taken;
    std::function<void()> _closed;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bar;
    int _selectedIndex = 0;
    bool _isOpen = false;
    bool _isTaken = false;
};

} // namespace game
