#pragma once

#include "audio/SoundSingleton.h"

namespace game
{

// The mix of the battle overlay and the inspection screens: started when they gain focus,
// stopped when they lose it.
class CombatSnapshot final : public SoundSingleton<CombatSnapshot>
{
public:
    std::string GetSoundName() const override;
};

} // namespace game
