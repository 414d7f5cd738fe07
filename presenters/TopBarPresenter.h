#pragma once

#include "presenters/PresenterSlot.h"

#include <optional>

namespace engine
{
class SceneObject;
}

namespace game
{

// What the gold rules and the belt tasks ask of the top bar: its gold counter, its coin icon
// and the hero bubble. The top bar installs its own while it exists; the headless class
// shows nothing.
class TopBarPresenter
{
public:
    using Slot = PresenterSlot<TopBarPresenter>;
    static TopBarPresenter& Get() { return Slot::Get(); }

    virtual ~TopBarPresenter() = default;

    // The gold counter shows the total; none clears it.
    virtual void SetGoldText(std::optional<int> gold) = 0;
    // Shows or hides the gold display beside a selected board tile.
    virtual void ShowCoinView(bool isShown) = 0;
    // The coin icon shakes: the player cannot pay.
    virtual void ShakeCoinIcon() = 0;
    virtual void SyncHeroBubble() = 0;
    // The bubble drops its figure and builds it again for the hero's current looks.
    virtual void InvalidateHeroBubble() = 0;
    // Where flying coins and hearts land: the gold icon and the hero bubble's health display;
    // none without a top bar.
    virtual engine::SceneObject* GoldIcon() = 0;
    virtual engine::SceneObject* HealthDisplay() = 0;
    // Spinning coins rise from the floor of the board cell, one every 0.2 s: decoration for
    // gold that arrives in one sum.
    virtual void SpinCoinsAtCell(int cell, int count) = 0;
};

template <> TopBarPresenter& PresenterSlot<TopBarPresenter>::Headless();

} // namespace game
