#include "effects/items/usage/Untargetable.h"

namespace game
{

Untargetable::Untargetable() = default;

Untargetable::~Untargetable() = default;

bool Untargetable::IsTargetable() const
{
    return false;
}

} // namespace game
