#include "effects/abilities/monsters/WeaponImmune.h"

#include "effects/abilities/monsters/TraitSupport.h"
#include "text/strings/Errors.h"
#include "text/strings/MonsterAttacks.h"

namespace game
{

WeaponImmune::WeaponImmune() = default;

WeaponImmune::~WeaponImmune() = default;

bool WeaponImmune::CanSiblingTileActivate(game::Tile* tile) const
{
    return !traits::IsWeapon(tile);
}

std::string WeaponImmune::Description() const
{
    return StringResource::MonsterAttacks::GLOOPY;
}

std::string WeaponImmune::GetCantActivateReason() const
{
    return StringResource::Errors::WEAPON_IMMUNE;
}

} // namespace game
