#include "effects/abilities/curses/Thrust.h"

namespace game
{

Thrust::Thrust() = default;

Thrust::~Thrust() = default;

} // namespace game
