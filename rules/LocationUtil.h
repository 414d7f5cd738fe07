#pragma once

namespace game
{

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
};

} // namespace game
