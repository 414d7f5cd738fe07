#pragma once

#include "engine/json/EnumNames.h"
#include "profile/HeroClass.h"

#include <span>
#include <string>

namespace game
{

// The names saves write for hero classes ("warrior", "rogue", ...).
std::span<const engine::EnumName<HeroClass>> EnumNames(HeroClass);
// The saved name of the class, or its number for a value the enumeration lacks (for messages).
std::string HeroClassName(HeroClass heroClass);

} // namespace game
