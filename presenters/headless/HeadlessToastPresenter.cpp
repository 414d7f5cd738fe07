#include "presenters/headless/HeadlessToastPresenter.h"

namespace game
{

template <> ToastPresenter& PresenterSlot<ToastPresenter>::Headless()
{
    static HeadlessToastPresenter headless;
    return headless;
}

} // namespace game
