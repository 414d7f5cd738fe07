#include "presenters/headless/HeadlessBoardPresenter.h"

namespace game
{

template <> BoardPresenter& PresenterSlot<BoardPresenter>::Headless()
{
    static HeadlessBoardPresenter headless;
    return headless;
}

} // namespace game
