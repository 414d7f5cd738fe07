#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <memory>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class Tile;

// The tap on a tile view on the board, the game's main action: a monster is taken into battle,
// any other tile opens its take-and-discard bar. The behaviour selects nothing itself; it checks
// that the tap is allowed, explains a refusal with a toast and queues the selection.
class SelectTileOnBoardBehavior final : public engine::Component,
                                        public engine::IPointerDownHandler,
                                        public engine::IPointerUpHandler,
                                        public engine::IPointerClickHandler,
                                        public engine::IPointerEnterHandler,
                                        public engine::IPointerExitHandler
{
public:
    // The key shared by every board tile: a second tap within the debounce time on any tile is
    // dropped.
    static constexpr const char* DEBOUNCE_KEY = "select_tile";
    static constexpr double REFUSAL_TOAST_SECONDS = 2.0;

    // Whether the view carries the defended marker of its monster; the monster views install
    // it. Without one no view is defended.
    static void SetDefendedCheck(std::function<bool(const engine::SceneObject&)> check);

    // How long a view that was a target lets clicks rest after the targeting: the release that
    // picked it must not select it too.
    static constexpr double TARGET_REST_SECONDS = 0.5;

    // Whether a selectable tap may queue a selection now. Nothing switches it on or off: it is
    // asked at tap time of the one gate of the pointer (no screen may stand on "main",
    // UiStackManager::MayTap), of the board (this tile is not its selected tile, no selection
    // is on its way, no battle is on, the dungeon's opening is over) and of the tile itself (not
    // a target, not held while it leaves or moves with the board).
    bool IsClickEnabled() const;
    // Whether a click on the view now would act: queue the selection or explain a refusal with
    // a toast. The board's debounce is left out: it drops a second click within a second.
    bool WouldActOnClick() const;

    // The tile is leaving the board or about to move with it: its taps rest until released or
    // until the view lands on the board again.
    void SetHeld(bool isHeld) { _isHeld = isHeld; }
    bool IsHeld() const { return _isHeld; }
    // The targeting that marked this view ended: clicks rest a moment, then answer by themselves.
    void RestAfterTargeting();

    void OnPointerDown(const engine::PointerEventData& /*event*/) override
    {
        _isPointerDown = true;
    }
    void OnPointerUp(const engine::PointerEventData& /*event*/) override { _isPointerDown = false; }
    void OnPointerClick(const engine::PointerEventData& event) override;
    // The pointer resting on a tile shows its notes (a monster's rules, an item's effect) in
    // the tile tooltip; leaving the tile takes them away.
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    // How long the notes of a tile under the pointer stay at most.
    static constexpr double HOVER_SECONDS = 99.0;

    // The tap rules, for a click or a test.
    void Tap();

private:
    // Whether the tap is heard at all: the dungeon's opening is over, the view is no target, no
    // board selection is queued and no battle is on.
    bool IsHeard() const;
    void Select(const std::shared_ptr<Tile>& tile);
    static void DismissNotesOf(const Tile& tile);

    bool _isPointerDown = false;
    bool _isHeld = false;
    // The game's real time until which a former target's clicks rest.
    double _restUntil = 0.0;
};

} // namespace game
