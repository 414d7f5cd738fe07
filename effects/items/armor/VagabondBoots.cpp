#include "effects/items/armor/VagabondBoots.h"

#include "effects/items/recharge/DurabilitySupport.h"

namespace game
{

VagabondBoots::VagabondBoots() = default;

VagabondBoots::~VagabondBoots() = default;

void VagabondBoots::OnAbilityUsedAnywhere(Ability* /*ability*/)
{
    weapons::RestoreOne(GetTile());
}

} // namespace game
