#include "audio/CombatSnapshot.h"

#include "audio/Sounds.h"

namespace game
{

std::string CombatSnapshot::GetSoundName() const
{
    return Sounds::COMBAT_VIEW_SNAPSHOT;
}

} // namespace game
