#include "presenters/headless/HeadlessDungeonHud.h"

namespace game
{

template <> DungeonHud& PresenterSlot<DungeonHud>::Headless()
{
    static HeadlessDungeonHud headless;
    return headless;
}

} // namespace game
