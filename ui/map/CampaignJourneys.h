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
    // and changes nothing. A campaign with no journeys of its own has only its start: the run
    // sets out from there, whichever location was asked for, on a journey drawn as a standard
    // run's, and reaches no location.
    static bool SetOut(GameState& meta, int location);
};

} // namespace game
