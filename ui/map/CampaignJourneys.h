#pragma once

namespace game
{

class GameState;

// Which journey a campaign run plays: the one of the location the player picked on the
// campaign map.
struct CampaignJourneys
{
    // Sets the run out on the journey of the location (1 for the first journey) of the run
    // hero's campaign, in the campaign mode, remembering the location for the victory. A
    // location locked for the hero's class, or one the campaign has no journey for, is refused
    // and changes nothing.
    static bool SetOut(GameState& meta, int location);
};

} // namespace game
