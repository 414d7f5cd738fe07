#pragma once

#include "audio/AttackImpactSound.h"
#include "engine/json/EnumNames.h"

#include <span>

namespace game
{

// The names saves write for the kinds of blows and bodies.
std::span<const engine::EnumName<AttackType>> EnumNames(AttackType);
std::span<const engine::EnumName<BodyType>> EnumNames(BodyType);

} // namespace game
