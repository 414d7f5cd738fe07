#include "presenters/headless/HeadlessDungeonCompletePanel.h"

namespace game
{

template <> DungeonCompletePanel& PresenterSlot<DungeonCompletePanel>::Headless()
{
    static HeadlessDungeonCompletePanel headless;
    return headless;
}

} // namespace game
