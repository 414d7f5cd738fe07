#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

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

    // Ends once the token has stepped from the node to the next one.
    virtual engine::Routine ShowNextDestination(int /*fromNode*/) { co_return; }
    // Ends once the glass and the map are gone.
    virtual engine::Routine HideNextDestination() { co_return; }
};

} // namespace game
