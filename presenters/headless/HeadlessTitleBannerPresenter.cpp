#include "presenters/headless/HeadlessTitleBannerPresenter.h"

namespace game
{

template <> TitleBannerPresenter& PresenterSlot<TitleBannerPresenter>::Headless()
{
    static HeadlessTitleBannerPresenter headless;
    return headless;
}

} // namespace game
