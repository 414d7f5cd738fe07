#pragma once

#include "profile/HeroClass.h"

#include <functional>

namespace game
{

// What the player may do on the campaign map: pick one of the locations the hero's class has
// opened (the reached ones and the next), and set out on it once. Locked locations and places
// off the campaign are refused and change nothing. A campaign with no locations of its own has
// only its start, which is picked, and the player sets out from there.
class CampaignMapPicker
{
public:
    CampaignMapPicker(HeroClass heroClass, int locationCount, std::function<void(int)> setOut);

    int LocationCount() const { return _locationCount; }
    // The picked location, counted from 1; 0, the start, when the campaign has none open.
    int Selected() const { return _selected; }
    bool IsOpen(int location) const;
    // The newest open location: the one the map first picks.
    int NewestOpen() const;

    // A click on a location: picks it when open.
    bool Pick(int location);
    // An arrow: the next open location that way (-1 or +1), when there is one.
    bool Step(int direction);
    // OK: sets out on the picked location, only the first time.
    bool SetOut();
    bool HasSetOut() const { return _hasSetOut; }

private:
    HeroClass _heroClass;
    int _locationCount;
    std::function<void(int)> _setOut;
    int _selected = 0;
    bool _hasSetOut = false;
};

} // namespace game
