#include "effects/abilities/strikes/Eviscerate.h"

#include "effects/abilities/AbilitySupport.h"

namespace game
{

Eviscerate::Eviscerate() = default;

Eviscerate::~Eviscerate() = default;

void Eviscerate::OnTileRecharged(game::Tile* tile)
{
    if (tile != nullptr && tile == GetTile())
    {
        abilities::Sync(tile);
    }
}

} // namespace game
