#pragma once

#include "presenters/OnlineDialogs.h"

namespace game
{

// OnlineDialogs with no screen: nothing is drawn and every wait ends at once.
class HeadlessOnlineDialogs : public OnlineDialogs
{
public:
    bool HasDailyChallenge() const override { return false; }
    void DismissMainMenuButtons() override {}
    void OpenDailyChallenge() override {}
    void OpenExportData() override {}
    void OpenImportData() override {}
    void OpenScoreBreakdown(const RunDetail& /*detail*/) override {}
};

} // namespace game
