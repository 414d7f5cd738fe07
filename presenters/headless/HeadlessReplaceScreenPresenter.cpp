#include "presenters/headless/HeadlessReplaceScreenPresenter.h"

namespace game
{

template <> ReplaceScreenPresenter& PresenterSlot<ReplaceScreenPresenter>::Headless()
{
    static HeadlessReplaceScreenPresenter headless;
    return headless;
}

} // namespace game
