#include "ui/chrome/ChromePresenters.h"

#include "ui/chrome/ErrorMessagePresenter.h"

#include <memory>

namespace game
{

void ChromePresenters::Install()
{
    ToastPresenter::Slot::Install(std::make_unique<ErrorMessagePresenter>());
}

} // namespace game
