#include "presenters/headless/HeadlessTopBarPresenter.h"

namespace game
{

template <> TopBarPresenter& PresenterSlot<TopBarPresenter>::Headless()
{
    static HeadlessTopBarPresenter headless;
    return headless;
}

} // namespace game
