#include "presenters/headless/HeadlessFlightPresenter.h"

namespace game
{

template <> FlightPresenter& PresenterSlot<FlightPresenter>::Headless()
{
    static HeadlessFlightPresenter headless;
    return headless;
}

} // namespace game
