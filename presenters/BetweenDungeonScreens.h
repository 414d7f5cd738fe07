#pragma once

#include "presenters/PresenterSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Academy;
class LocationTreasure;
class Tile;

// The rewards of the dungeon just cleared, as the overview shows them and starts them. The run
// rules answer it; the overview only reads it and passes on the player's clicks.
class RewardsOverviewModel
{
public:
    virtual ~RewardsOverviewModel() = default;

    // The journey index of the cleared dungeon.
    virtual int DungeonIndex() const = 0;
    virtual std::vector<LocationTreasure*> PendingTreasures() const = 0;
    virtual std::vector<Academy*> PendingPerkChoices() const = 0;
    // Open the first pending reward of the kind. Nothing happens while a reward screen is open
    // or when none of the kind is pending; the answer says whether a screen was opened.
    virtual bool ResolveNextTreasure() = 0;
    virtual bool ResolveNextPerks() = 0;
    // Opens every pending reward once, one after the other, in the dungeon's order.
    virtual void ResolveInOrder() = 0;
    // Whether a reward screen is open over the overview.
    virtual bool IsResolving() const = 0;

    // Runs each time a reward screen has closed and rewards are still pending: the overview
    // shows again with fresh previews.
    std::function<void()> onReturned;
    // Runs once, when no reward is pending any more: the overview closes.
    std::function<void()> onCompleted;
};

// The between-dungeon screens the run rules open: the rewards overview with its treasure and perk
// choices, the next-dungeon preview, the bar with the shop, deck and go buttons and the shop
// tutorial's message. This base is the headless set: it shows nothing, walks the rewards in
// order, takes the first card of a treasure (the one the box shows selected), ends a perk choice
// at once without a perk and presses go on the bar.
class BetweenDungeonScreens
{
public:
    using Slot = PresenterSlot<BetweenDungeonScreens>;
    static BetweenDungeonScreens& Get() { return Slot::Get(); }

    virtual ~BetweenDungeonScreens() = default;

    // Shows the overview over the rewards; the model stays alive until its onCompleted has run.
    virtual void ShowRewardsOverview(RewardsOverviewModel& overview) = 0;
    // What the treasure box reports when OK closed it before any card was chosen: the treasure
    // is taken, with no card.
    static constexpr int NOTHING_TAKEN = -2;

    // Opens the treasure box with its cards (one at least). closed runs with the slot of the card
    // taken, -1 when the player put the box back, or NOTHING_TAKEN; only its first report counts.
    virtual void ShowTreasure(const std::vector<std::shared_ptr<Tile>>& contents,
                              const std::function<void(int)>& closed) = 0;
    // Shows the preview and puts it on the "main" screen stack.
    virtual void ShowNextDungeonPreview() = 0;
    // Shows the bar; go is what its Go button runs (it may refuse and leave the bar up).
    virtual void ShowUpgradeBar(const std::function<void()>& go) = 0;
    // The gem shop from the bar; closed runs when the player leaves it (headless, at once).
    virtual void ShowShop(const std::function<void()>& closed) = 0;
    // Go was accepted, and the rules take the screens down one by one, in this order: every
    // preview shown lets go of its monsters; later the preview the stack was built on turns off,
    // and after that the bar slides away.
    virtual void ReleaseNextDungeonPreviews() = 0;
    virtual void DeactivateNextDungeonPreview() = 0;
    virtual void DismissUpgradeBar() = 0;
    // Opens the perk choice; finished runs once a perk has been chosen (or, headless, at once),
    // closed once the choice was put away without a perk, which leaves the reward to take
    // later. A screen may report its end more than once.
    virtual void ShowPerkSelection(const std::function<void()>& finished,
                                   const std::function<void()>& closed) = 0;
    // A short message in the notice toast (white, two seconds).
    virtual void ShowNotice(const std::string& message) = 0;
};

template <> BetweenDungeonScreens& PresenterSlot<BetweenDungeonScreens>::Headless();

} // namespace game
