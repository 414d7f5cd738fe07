#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <functional>
#include <memory>

namespace engine
{
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class DraftScreen;
class OkCancelBottomBar;
class ShadeView;
class TileView;

// Put on an offered tile's view for as long as the draft shows it: a click or a tap on the tile
// reports its view, with the box's tap sound.
class DraftModeSelectTileBehavior final : public engine::Component,
                                          public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData& event) override;

    int Slot = 0;
    std::function<void(TileView&)> Clicked;
};

// What a draft shows over the dungeon: the offered tiles side by side in their slots, the
// selected one breathing, its name and description below, and an OK bar with no cancel under
// the "CHOOSE ONE" banner. A click or an arrow key selects, OK or a confirm key takes the
// selected tile. The first tile is selected a moment after the screen opens; until then OK
// takes nothing. There is no way out but taking a tile. The screen's place on the "main" stack
// belongs to the draft itself; this view only draws it and hands it the player's choice.
class DraftScreenView final : public engine::Component
{
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr double FIRST_SELECTION_SECONDS = 0.1;

    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The view of the draft, taken from the pool and shown; none (with the error logged) when the
    // template cannot give one.
    static DraftScreenView* ShowFor(DraftScreen& screen);
    // Closes the draft's view, if it has one on show.
    static void HideFor(const DraftScreen& screen);
    // The view on show in front, if any.
    static DraftScreenView* Current();

    void SelectTileInSlot(int index);
    void TakeSelectedTile();

    int SelectedSlot() const { return _selectedSlotIndex; }
    // The view of the tile in the slot, while the screen shows it.
    TileView* SlotView(int slot) const;
    OkCancelBottomBar* Bar() const;
    bool IsOpen() const { return _isOpen; }

    std::array<engine::Handle<engine::SceneObject>, SLOT_COUNT> TileSlots;
    engine::Handle<engine::TextLabel> Name;
    engine::Handle<engine::RichTextLabel> Description;

protected:
    void OnUpdate() override;

private:
    void Show(DraftScreen& screen);
    void Dismiss();
    void SelectTile(TileView& view);
    void ReadKeys();
    bool IsInFront() const;
    void ClearSlots();

    std::weak_ptr<DraftScreen> _screen;
    std::array<engine::Handle<TileView>, SLOT_COUNT> _views;
    engine::Handle<ShadeView> _shadeView;
    engine::Handle<OkCancelBottomBar> _okBar;
    engine::Handle<TileView> _selectedTile;
    int _selectedSlotIndex = -1;
    int _tileCount = 0;
    double _shownAt = 0.0;
    bool _isOpen = false;
};

} // namespace game
