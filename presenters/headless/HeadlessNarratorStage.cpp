#include "presenters/headless/HeadlessNarratorStage.h"

namespace game
{

template <> NarratorStage& PresenterSlot<NarratorStage>::Headless()
{
    static HeadlessNarratorStage headless;
    return headless;
}

} // namespace game
