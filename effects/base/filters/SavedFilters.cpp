// The closed list of filter classes a save may hold, each tagged with its name.

#include "effects/base/filters/AbilityOnly.h"
#include "effects/base/filters/BlessingFilter.h"
#include "effects/base/filters/CompoundFilter.h"
#include "effects/base/filters/CurseFilter.h"
#include "effects/base/filters/CurseTileFilter.h"
#include "effects/base/filters/EnemiesWithBuffFilter.h"
#include "effects/base/filters/FilterAbilityWithCostLessThan.h"
#include "effects/base/filters/FilterAnyAbility.h"
#include "effects/base/filters/FilterItemsForHero.h"
#include "effects/base/filters/ItemOrAbilityFilter.h"
#include "effects/base/filters/ItemTypeFilter.h"
#include "effects/base/filters/MarkedNonBossMonsters.h"
#include "effects/base/filters/MonsterFilter.h"
#include "effects/base/filters/MonsterWithBuffFilter.h"
#include "effects/base/filters/NoTrapsFilter.h"
#include "effects/base/filters/NotTileId.h"
#include "effects/base/filters/NotTombstoneFilter.h"
#include "effects/base/filters/PotionFilter.h"
#include "effects/base/filters/ReplaceableTiles.h"
#include "effects/base/filters/ShotFilter.h"
#include "effects/base/filters/TileCostFilterLessThanOrEqual.h"
#include "effects/base/filters/TopRowEnemyFilter.h"
#include "effects/base/filters/TrashCanFilter.h"
#include "effects/base/filters/VisibleItemsAndAbilitiesFilter.h"
#include "effects/base/filters/WeaponsOnly.h"
#include "engine/json/ObjectMapping.h"
#include "model/TileFilter.h"

namespace game
{

const engine::TypeRegistry<TileFilter>& SavedTypes(const TileFilter*)
{
    using Registry = engine::TypeRegistry<TileFilter>;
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
    return registry;
}

} // namespace game
