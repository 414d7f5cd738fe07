#pragma once

#include "presenters/CampaignMapScreen.h"

namespace game
{

// CampaignMapScreen with no screen: nothing is drawn and every wait ends at once.
class HeadlessCampaignMapScreen : public CampaignMapScreen
{
public:
    void ShowCampaign(HeroClass /*heroClass*/, int openLocation, std::function<void(int)> setOut,
                      std::function<void()> /*back*/) override
    {
        setOut(openLocation);
    }
    engine::Routine ShowNextDestination(int /*fromNode*/) override { co_return; }
    engine::Routine HideNextDestination() override { co_return; }
};

} // namespace game
