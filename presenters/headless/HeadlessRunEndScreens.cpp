#include "presenters/headless/HeadlessRunEndScreens.h"

namespace game
{

template <> RunEndScreens& PresenterSlot<RunEndScreens>::Headless()
{
    static HeadlessRunEndScreens headless;
    return headless;
}

} // namespace game
