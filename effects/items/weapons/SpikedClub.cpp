#include "effects/items/weapons/SpikedClub.h"

namespace game
{

SpikedClub::SpikedClub() = default;

SpikedClub::~SpikedClub() = default;

} // namespace game
