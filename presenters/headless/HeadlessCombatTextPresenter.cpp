#include "presenters/headless/HeadlessCombatTextPresenter.h"

namespace game
{

template <> CombatTextPresenter& PresenterSlot<CombatTextPresenter>::Headless()
{
    static HeadlessCombatTextPresenter headless;
    return headless;
}

} // namespace game
