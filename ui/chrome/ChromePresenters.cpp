#include "ui/chrome/ChromePresenters.h"

#include "ui/chrome/AnimatedTitleBanner.h"
#include "ui/chrome/ErrorMessagePresenter.h"
#include "ui/chrome/FloatingTextPresenter.h"
#include "ui/chrome/FlyingThingsPresenter.h"
#include "ui/chrome/SpiderCarryPresenter.h"

#include <memory>

namespace game
{

void ChromePresenters::Install()
{
    ToastPresenter::Slot::Install(std::make_unique<ErrorMessagePresenter>());
    CombatTextPresenter::Slot::Install(std::make_unique<FloatingTextPresenter>());
    SpiderPresenter::Slot::Install(std::make_unique<SpiderCarryPresenter>());
    FlightPresenter::Slot::Install(std::make_unique<FlyingThingsPresenter>());
    TitleBannerPresenter::Slot::Install(std::make_unique<AnimatedTitleBannerPresenter>());
}

} // namespace game
