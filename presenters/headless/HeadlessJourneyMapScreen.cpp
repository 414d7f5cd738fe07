#include "presenters/headless/HeadlessJourneyMapScreen.h"

namespace game
{

template <> JourneyMapScreen& PresenterSlot<JourneyMapScreen>::Headless()
{
    static HeadlessJourneyMapScreen headless;
    return headless;
}

} // namespace game
