#pragma once

#include "presenters/TitleBannerPresenter.h"

namespace game
{

// TitleBannerPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessTitleBannerPresenter : public TitleBannerPresenter
{
public:
    void Show(const std::string& /*text*/, float /*finalY*/) override {}
    void Dismiss() override {}
};

} // namespace game
