#include "effects/abilities/recharging/SelfRecharge.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Effect.h"

namespace game::selfrecharge
{

void Announce(Tile* tile)
{
    abilities::PlaySound(Sounds::BUFF_RECHARGE);
    Effect::NotifyTileRecharged(tile);
    abilities::Sync(tile);
}

bool IsInBelt(const Tile* tile)
{
    const Belt* belt = abilities::BeltOf(tile);
    return belt != nullptr && tile != nullptr && belt->ContainsTile(tile);
}

} // namespace game::selfrecharge
