#include "presenters/headless/HeadlessDungeonRuleViews.h"

namespace game
{

template <> DungeonRuleViews& PresenterSlot<DungeonRuleViews>::Headless()
{
    static HeadlessDungeonRuleViews headless;
    return headless;
}

} // namespace game
