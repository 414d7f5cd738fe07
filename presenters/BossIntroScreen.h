#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

class Monster;

// The presentation of a boss the first time it reaches the board: the screen darkens around it,
// and the intro screen with its OK bar stays until the player presses OK. The dungeon views
// install the drawing version; the headless class shows nothing and counts as dismissed at once.
class BossIntroScreen
{
public:
    using Slot = PresenterSlot<BossIntroScreen>;
    static BossIntroScreen& Get() { return Slot::Get(); }

    virtual ~BossIntroScreen() = default;

    // The screen darkens around the boss's view.
    virtual engine::Routine FocusOn(Monster& boss) = 0;
    // Shows the intro screen; dismissed runs when the player has pressed OK.
    virtual void Show(Monster& boss, std::function<void()> dismissed) = 0;
};

template <> BossIntroScreen& PresenterSlot<BossIntroScreen>::Headless();

} // namespace game
