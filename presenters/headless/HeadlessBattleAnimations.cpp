#include "presenters/headless/HeadlessBattleAnimations.h"

namespace game
{

template <> BattleAnimations& PresenterSlot<BattleAnimations>::Headless()
{
    static HeadlessBattleAnimations headless;
    return headless;
}

} // namespace game
