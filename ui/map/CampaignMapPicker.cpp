#include "ui/map/CampaignMapPicker.h"

#include "rules/LocationUtil.h"

#include <utility>

namespace game
{

CampaignMapPicker::CampaignMapPicker(HeroClass heroClass, int locationCount,
                                     std::function<void(int)> setOut)
    : _heroClass(heroClass), _locationCount(locationCount), _setOut(std::move(setOut))
{
    _selected = NewestOpen();
}

bool CampaignMapPicker::IsOpen(int location) const
{
    return location >= 1 && location <= _locationCount &&
           LocationUtil::IsCampaignLocationOpen(_heroClass, location);
}

int CampaignMapPicker::NewestOpen() const
{
    for (int location = _locationCount; location >= 1; --location)
    {
        if (IsOpen(location))
        {
            return location;
        }
    }
    return 0;
}

bool CampaignMapPicker::Pick(int location)
{
    if (_hasSetOut || !IsOpen(location))
    {
        return false;
    }
    _selected = location;
    return true;
}

bool CampaignMapPicker::Step(int direction)
{
    const int step = direction < 0 ? -1 : 1;
    for (int location = _selected + step; location >= 1 && location <= _locationCount;
         location += step)
    {
        if (IsOpen(location))
        {
            return Pick(location);
        }
    }
    return false;
}

bool CampaignMapPicker::SetOut()
{
    const bool fromBareStart = _locationCount == 0 && _selected == 0;
    if (_hasSetOut || !(IsOpen(_selected) || fromBareStart))
    {
        return false;
    }
    _hasSetOut = true;
    if (_setOut)
    {
        _setOut(_selected);
    }
    return true;
}

} // namespace game
