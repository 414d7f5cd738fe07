#include "effects/base/selectors/TargetTypeAllCompanions.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Minion.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllCompanions::TargetTypeAllCompanions() = default;

TargetTypeAllCompanions::~TargetTypeAllCompanions() = default;

Effect::TileList TargetTypeAllCompanions::ValidTargets() const
{
    return selection::InBeltWhere(GetTile(),
                                  [](const game::Tile& tile)
                                  {
                                      const Minion* minion = tile.AsMinion();
                                      return minion != nullptr && minion->IsCompanion();
                                  });
}

} // namespace game
