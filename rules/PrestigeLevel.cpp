#include "rules/PrestigeLevel.h"

#include "text/StringResource.h"
#include "text/strings/Prestige.h"

namespace game
{

std::string PrestigeLevel::Name() const
{
    if (Level == 0)
    {
        return StringResource::Prestige::BASE_LEVEL;
    }
    return StringResource::Format(StringResource::Prestige::NEW_GAME_PLUS, Level);
}

} // namespace game
