#include "presenters/headless/HeadlessBetweenDungeonScreens.h"

namespace game
{

template <> BetweenDungeonScreens& PresenterSlot<BetweenDungeonScreens>::Headless()
{
    static HeadlessBetweenDungeonScreens headless;
    return headless;
}

} // namespace game
