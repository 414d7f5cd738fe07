#include "presenters/headless/HeadlessBossIntroScreen.h"

namespace game
{

template <> BossIntroScreen& PresenterSlot<BossIntroScreen>::Headless()
{
    static HeadlessBossIntroScreen headless;
    return headless;
}

} // namespace game
