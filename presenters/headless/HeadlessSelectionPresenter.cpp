#include "presenters/headless/HeadlessSelectionPresenter.h"

namespace game
{

template <> SelectionPresenter& PresenterSlot<SelectionPresenter>::Headless()
{
    static HeadlessSelectionPresenter headless;
    return headless;
}

} // namespace game
