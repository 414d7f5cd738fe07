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
    virtual bool HasDailyChallenge() const { return false; }
    virtual void OpenDailyChallenge() {}
    virtual void OpenExportData() {}
    virtual void OpenImportData() {}
    virtual void OpenScoreBreakdown(const RunDetail& /*detail*/) {}
};

} // namespace game
