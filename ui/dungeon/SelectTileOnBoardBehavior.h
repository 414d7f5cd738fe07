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

    // Whether a selectable tap may queue a selection.
    bool IsClickEnabled = true;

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
    void Select(const std::shared_ptr<Tile>& tile);
    static void DismissNotesOf(const Tile& tile);

    bool _isPointerDown = false;
};

} // namespace game
