#pragma once

#include "presenters/PresenterSlot.h"

namespace game
{

struct RunDetail;

// The dialogs of the online services that other screens open: the main menu's daily-challenge
// button opens the leaderboard, the settings' tools the profile's export and import, a run's
// summary its score breakdown. Headless, nothing opens.
class OnlineDialogs
{
public:
    using Slot = PresenterSlot<OnlineDialogs>;
    static OnlineDialogs& Get() { return Slot::Get(); }

    virtual ~OnlineDialogs() = default;
    virtual bool HasDailyChallenge() const = 0;
    // The day's challenge takes over from the main menu: its button column goes when shown.
    virtual void DismissMainMenuButtons() = 0;
    virtual void OpenDailyChallenge() = 0;
    virtual void OpenExportData() = 0;
    virtual void OpenImportData() = 0;
    virtual void OpenScoreBreakdown(const RunDetail& detail) = 0;
};

template <> OnlineDialogs& PresenterSlot<OnlineDialogs>::Headless();

} // namespace game
