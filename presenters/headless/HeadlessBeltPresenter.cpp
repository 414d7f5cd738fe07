#include "presenters/headless/HeadlessBeltPresenter.h"

namespace game
{

template <> BeltPresenter& PresenterSlot<BeltPresenter>::Headless()
{
    static HeadlessBeltPresenter headless;
    return headless;
}

} // namespace game
