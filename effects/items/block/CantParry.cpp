#include "effects/items/block/CantParry.h"

namespace game
{

CantParry::CantParry() = default;

CantParry::~CantParry() = default;

bool CantParry::CanParry() const
{
    return false;
}

} // namespace game
