#include "effects/abilities/creation/SleightOfHand.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/creation/Conjuring.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"

namespace game
{

SleightOfHand::SleightOfHand() = default;

SleightOfHand::~SleightOfHand() = default;

void SleightOfHand::Apply()
{
    const Belt* belt = abilities::BeltOf(GetTile());
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& slot : belt->SafeNonNullTiles())
    {
        if (slot.get() != GetTile() && slot->AsAbility() != nullptr && slot->IsReplaceable)
        {
            TileUtil::DoSpawnCardWithFxSequence(slot);
        }
    }
    conjuring::QueueRefill("");
}

} // namespace game
