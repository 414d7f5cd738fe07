#include "ui/chrome/ChromePresenters.h"

#include "ui/chrome/ErrorMessagePresenter.h"
#include "ui/chrome/FloatingTextPresenter.h"

#include <memory>

namespace game
{

void ChromePresenters::Install()
{
    ToastPresenter::Slot::Install(std::make_unique<ErrorMessagePresenter>());
    CombatTextPresenter::Slot::Install(std::make_unique<FloatingTextPresenter>());
}

} // namespace game
