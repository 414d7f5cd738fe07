#pragma once

#include "engine/json/EnumNames.h"
#include "model/DamageType.h"

#include <span>

namespace game
{

// The names saves write for the kinds of harm.
std::span<const engine::EnumName<DamageType>> EnumNames(DamageType);

} // namespace game
