#include "effects/base/providers/TilesInBelt.h"

#include "core/GlobalProvider.h"
#include "model/Belt.h"

namespace game
{

std::vector<std::shared_ptr<Tile>> TilesInBelt::Value() const
{
    const Belt* belt = GlobalProvider::Provider().GetBelt();
    return belt != nullptr ? belt->SafeNonNullTiles() : std::vector<std::shared_ptr<Tile>>{};
}

} // namespace game
