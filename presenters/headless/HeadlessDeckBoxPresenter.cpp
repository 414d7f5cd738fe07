#include "presenters/headless/HeadlessDeckBoxPresenter.h"

namespace game
{

template <> DeckBoxPresenter& PresenterSlot<DeckBoxPresenter>::Headless()
{
    static HeadlessDeckBoxPresenter headless;
    return headless;
}

} // namespace game
