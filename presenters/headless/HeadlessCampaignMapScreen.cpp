#include "presenters/headless/HeadlessCampaignMapScreen.h"

namespace game
{

template <> CampaignMapScreen& PresenterSlot<CampaignMapScreen>::Headless()
{
    static HeadlessCampaignMapScreen headless;
    return headless;
}

} // namespace game
