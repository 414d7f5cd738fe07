#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

// The dungeon-complete panel: it shows the completion gems and the bonus for the tiles left
// over, and its OK button is the player's confirmation. When it is dismissed it leads on to the
// rewards and the between-dungeon bar. This base is the headless panel, which the player
// confirms at once.
class DungeonCompletePanel
{
public:
    using Slot = PresenterSlot<DungeonCompletePanel>;
    static DungeonCompletePanel& Get() { return Slot::Get(); }

    virtual ~DungeonCompletePanel() = default;

    // Waits the pause before the panel (one second of game time on screen), then runs next.
    virtual void PauseBeforePanel(const std::function<void()>& next) = 0;
    // confirmed runs when the player presses OK.
    virtual void Show(const std::function<void()>& confirmed) = 0;
};

template <> DungeonCompletePanel& PresenterSlot<DungeonCompletePanel>::Headless();

} // namespace game
