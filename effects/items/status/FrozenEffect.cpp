#include "effects/items/status/FrozenEffect.h"

namespace game
{

FrozenEffect::FrozenEffect() = default;

FrozenEffect::~FrozenEffect() = default;

bool FrozenEffect::Apply(game::Tile* /*target*/)
{
    return false;
}

} // namespace game
