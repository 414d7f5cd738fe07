#pragma once

#include "presenters/ToastPresenter.h"

namespace game
{

// ToastPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessToastPresenter : public ToastPresenter
{
public:
    void ShowError(const std::string& /*message*/, double /*seconds*/) override {}
    void ShowNotice(const std::string& /*message*/, const std::string& /*sound*/,
                    double /*seconds*/) override
    {
    }
};

} // namespace game
