#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>

namespace game
{

// The between-dungeon screens the run rules open: the next-dungeon preview, the bar with the
// shop, deck and go buttons, the shop tutorial's message and the perk choice of a reward. This
// base is the headless set, which shows nothing; its perk choice ends at once without a perk.
class BetweenDungeonScreens
{
public:
    using Slot = PresenterSlot<BetweenDungeonScreens>;
    static BetweenDungeonScreens& Get() { return Slot::Get(); }

    virtual ~BetweenDungeonScreens() = default;

    // Shows the preview and puts it on the "main" screen stack.
    virtual void ShowNextDungeonPreview() {}
    virtual void ShowUpgradeBar() {}
    virtual void ShowShopTutorial() {}
    // Opens the perk choice; finished runs once a perk has been chosen (or, headless, at once).
    // A screen may report its end more than once.
    virtual void ShowPerkSelection(const std::function<void()>& finished) { finished(); }
};

} // namespace game
