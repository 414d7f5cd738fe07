#pragma once

#include "engine/json/EnumNames.h"
#include "model/ItemType.h"

#include <span>

namespace game
{

// The names saves write for the kinds of items.
std::span<const engine::EnumName<ItemType>> EnumNames(ItemType);

} // namespace game
