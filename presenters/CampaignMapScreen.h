#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"
#include "profile/HeroClass.h"

#include <functional>

namespace game
{

// The campaign map between two dungeons of a campaign: the map slides in, a magnifying glass
// rises and zooms onto a small map of the journey, whose hero token steps to the next node, and
// then the glass and the map slide away. The between-dungeon screens install the drawing
// version; the headless map's routines end at once.
class CampaignMapScreen
{
public:
    using Slot = PresenterSlot<CampaignMapScreen>;
    static CampaignMapScreen& Get() { return Slot::Get(); }

    virtual ~CampaignMapScreen() = default;

    // The map of the hero's campaign on a campaign start: the player picks an open location and
    // sets out (setOut gets the location, 1 for the first) or turns back. The headless map
    // sets out at once on the newest open location.
    virtual void ShowCampaign(HeroClass heroClass, int openLocation,
                              std::function<void(int)> setOut, std::function<void()> back) = 0;
    // Ends once the token has stepped from the node to the next one.
    virtual engine::Routine ShowNextDestination(int fromNode) = 0;
    // Ends once the glass and the map are gone.
    virtual engine::Routine HideNextDestination() = 0;
};

template <> CampaignMapScreen& PresenterSlot<CampaignMapScreen>::Headless();

} // namespace game
