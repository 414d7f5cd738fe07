#include "presenters/headless/HeadlessSpiderPresenter.h"

namespace game
{

template <> SpiderPresenter& PresenterSlot<SpiderPresenter>::Headless()
{
    static HeadlessSpiderPresenter headless;
    return headless;
}

} // namespace game
