#pragma once

#include "engine/Routine.h"
#include "profile/HeroClass.h"

namespace game
{

class GameState;

// Travel between dungeons over the journey map.
class LocationUtil
{
public:
    // The key under which the map's departure runs at most once a second.
    static constexpr const char* DEPARTURE_KEY = "LocationUtil";

    // A standard run shows the journey map; any other starts the next dungeon behind the
    // campaign map's travel task.
    static void ContinueToNextLocation();
    // Shows the map from the current dungeon to the next and arms its departure, which closes
    // the map and starts the next dungeon. Does not wait for the player.
    static void StartShowMap();
    // The same as a routine, for sequences that go on once the map is up: it ends when the map
    // has armed its departure (the map's screen arms it as it is shown).
    static engine::Routine ShowMap();

    // The last campaign location the class has reached, kept in the active profile; 0 without a
    // profile or an entry. Location 0 is every campaign's start.
    static int CampaignLevel(HeroClass heroClass);
    // A location (counted from 1 along the class's campaign path) is open while it is at most
    // one past the level; reached ones stay open to play again.
    static bool IsCampaignLocationOpen(HeroClass heroClass, int location);
    // A won campaign journey: the run's location, when it is the one just past the level, raises
    // the level of the run hero's class by one, and the profile is saved. Any other run changes
    // nothing.
    static void RecordCampaignVictory(const GameState& meta);
};

} // namespace game
