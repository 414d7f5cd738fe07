#include "effects/items/trinkets/TreasureChest.h"

namespace game
{

TreasureChest::TreasureChest() = default;

TreasureChest::~TreasureChest() = default;

} // namespace game
