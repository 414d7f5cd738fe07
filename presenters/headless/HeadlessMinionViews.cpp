#include "presenters/headless/HeadlessMinionViews.h"

namespace game
{

template <> MinionViews& PresenterSlot<MinionViews>::Headless()
{
    static HeadlessMinionViews headless;
    return headless;
}

} // namespace game
