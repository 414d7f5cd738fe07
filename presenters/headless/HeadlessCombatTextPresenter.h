#pragma once

#include "presenters/CombatTextPresenter.h"

namespace game
{

// CombatTextPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessCombatTextPresenter : public CombatTextPresenter
{
public:
    void ShowNumber(Unit& /*unit*/, Kind /*kind*/, const std::string& /*text*/,
                    std::optional<engine::Color> /*color*/) override
    {
    }
    void ShowScrollingText(const std::string& /*text*/) override {}
};

} // namespace game
