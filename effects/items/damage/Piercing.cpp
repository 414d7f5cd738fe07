#include "effects/items/damage/Piercing.h"

namespace game
{

Piercing::Piercing() = default;

Piercing::~Piercing() = default;

bool Piercing::IgnoresArmor() const
{
    return true;
}

} // namespace game
