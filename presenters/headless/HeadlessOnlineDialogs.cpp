#include "presenters/headless/HeadlessOnlineDialogs.h"

namespace game
{

template <> OnlineDialogs& PresenterSlot<OnlineDialogs>::Headless()
{
    static HeadlessOnlineDialogs headless;
    return headless;
}

} // namespace game
