#include "presenters/headless/HeadlessTutorialStarter.h"

namespace game
{

template <> TutorialStarter& PresenterSlot<TutorialStarter>::Headless()
{
    static HeadlessTutorialStarter headless;
    return headless;
}

} // namespace game
