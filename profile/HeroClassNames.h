#pragma once

#include "engine/json/EnumNames.h"
#include "profile/HeroClass.h"

#include <span>

namespace game
{

// The names saves write for hero classes ("warrior", "rogue", ...).
std::span<const engine::EnumName<HeroClass>> EnumNames(HeroClass);

} // namespace game
