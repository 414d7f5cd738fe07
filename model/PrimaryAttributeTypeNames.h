#pragma once

#include "engine/json/EnumNames.h"
#include "model/PrimaryAttributeType.h"

#include <span>

namespace game
{

// The names saves write for the attribute a badge shows.
std::span<const engine::EnumName<PrimaryAttributeType>> EnumNames(PrimaryAttributeType);

} // namespace game
