#include "presenters/headless/HeadlessMonsterTraitViews.h"

namespace game
{

template <> MonsterTraitViews& PresenterSlot<MonsterTraitViews>::Headless()
{
    static HeadlessMonsterTraitViews headless;
    return headless;
}

} // namespace game
