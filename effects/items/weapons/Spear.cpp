#include "effects/items/weapons/Spear.h"

namespace game
{

Spear::Spear() = default;

Spear::~Spear() = default;

int Spear::DamageAmount() const
{
    return DAMAGE;
}

std::string Spear::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
