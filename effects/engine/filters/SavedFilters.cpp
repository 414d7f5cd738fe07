// The closed list of filter classes a save may hold, each tagged with its name.

#include "effects/engine/filters/AbilityOnly.h"
#include "effects/engine/filters/BlessingFilter.h"
#include "effects/engine/filters/CompoundFilter.h"
#include "effects/engine/filters/CurseFilter.h"
#include "effects/engine/filters/CurseTileFilter.h"
#include "effects/engine/filters/EnemiesWithBuffFilter.h"
#include "effects/engine/filters/FilterAbilityWithCostLessThan.h"
#include "effects/engine/filters/FilterAnyAbility.h"
#include "effects/engine/filters/FilterItemsForHero.h"
#include "effects/engine/filters/ItemOrAbilityFilter.h"
#include "effects/engine/filters/ItemTypeFilter.h"
#include "effects/engine/filters/MarkedNonBossMonsters.h"
#include "effects/engine/filters/MonsterFilter.h"
#include "effects/engine/filters/MonsterWithBuffFilter.h"
#include "effects/engine/filters/NoTrapsFilter.h"
#include "effects/engine/filters/NotTileId.h"
#include "effects/engine/filters/NotTombstoneFilter.h"
#include "effects/engine/filters/PotionFilter.h"
#include "effects/engine/filters/ReplaceableTiles.h"
#include "effects/engine/filters/ShotFilter.h"
#include "effects/engine/filters/TileCostFilterLessThanOrEqual.h"
#include "effects/engine/filters/TileFilter.h"
#include "effects/engine/filters/TopRowEnemyFilter.h"
#include "effects/engine/filters/TrashCanFilter.h"
#include "effects/engine/filters/VisibleItemsAndAbilitiesFilter.h"
#include "effects/engine/filters/WeaponsOnly.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

// The pointer parameter has no name and is never read. Its type alone picks this overload, so a
// caller can pass a null pointer of type const TileFilter* and needs no filter object. Another
// saved base class gets its own SavedTypes overload in the same way, with its own registry type.
const engine::TypeRegistry<TileFilter>& SavedTypes(const TileFilter*)
{
    using Registry = engine::TypeRegistry<TileFilter>;
    // The registry is a function-local static: it is built on the first call, once even if several
    // threads arrive together, and later calls reuse it. Each tag is a plain string, separate from
    // the C++ class name. Renaming a class therefore leaves the tag as it was, while editing a tag
    // means that a save written with the old one names nothing in this list. A new filter that a
    // save may hold needs its header above and a line here. TileFilter, the base class, has no
    // entry of its own.
    static const Registry registry{
        Registry::Of<AbilityOnly>("AbilityOnly"),
        Registry::Of<BlessingFilter>("BlessingFilter"),
        Registry::Of<CompoundFilter>("CompoundFilter"),
        Registry::Of<CurseFilter>("CurseFilter"),
        Registry::Of<CurseTileFilter>("CurseTileFilter"),
        Registry::Of<EnemiesWithBuffFilter>("EnemiesWithBuffFilter"),
        Registry::Of<FilterAbilityWithCostLessThan>("FilterAbilityWithCostLessThan"),
        Registry::Of<FilterAnyAbility>("FilterAnyAbility"),
        Registry::Of<FilterItemsForHero>("FilterItemsForHero"),
        Registry::Of<ItemOrAbilityFilter>("ItemOrAbilityFilter"),
        Registry::Of<ItemTypeFilter>("ItemTypeFilter"),
        Registry::Of<MarkedNonBossMonsters>("MarkedNonBossMonsters"),
        Registry::Of<MonsterFilter>("MonsterFilter"),
        Registry::Of<MonsterWithBuffFilter>("MonsterWithBuffFilter"),
        Registry::Of<NoTrapsFilter>("NoTrapsFilter"),
        Registry::Of<NotTileId>("NotTileId"),
        Registry::Of<NotTombstoneFilter>("NotTombstoneFilter"),
        Registry::Of<PotionFilter>("PotionFilter"),
        Registry::Of<ReplaceableTiles>("ReplaceableTiles"),
        Registry::Of<ShotFilter>("ShotFilter"),
        Registry::Of<TileCostFilterLessThanOrEqual>("TileCostFilterLessThanOrEqual"),
        Registry::Of<TopRowEnemyFilter>("TopRowEnemyFilter"),
        Registry::Of<TrashCanFilter>("TrashCanFilter"),
        Registry::Of<VisibleItemsAndAbilitiesFilter>("VisibleItemsAndAbilitiesFilter"),
        Registry::Of<WeaponsOnly>("WeaponsOnly"),
    };
    // The reference stays valid until the program's statics are destroyed, so a caller may keep it
    // instead of asking again.
    return registry;
}

} // namespace game
