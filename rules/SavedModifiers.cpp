// The closed list of run modifier classes a run save may hold, tagged with their names. A run
// saved before the tags existed reads back as the plain base, as it was written.

#include "engine/json/ObjectMapping.h"
#include "engine/json/TypeRegistry.h"
#include "model/DailyChallenge.h"
#include "model/RunSaveFields.h"
#include "rules/RunModifiers.h"

namespace game
{

const engine::TypeRegistry<DailyChallenge>& SavedTypes(const DailyChallenge*)
{
    using Registry = engine::TypeRegistry<DailyChallenge>;
    static const Registry registry{
        Registry::Of<DailyChallenge>("DailyChallenge"),
        Registry::Of<Archmage>("Archmage"),
        Registry::Of<PiratesBooty>("PiratesBooty"),
        Registry::Of<UnidentifiedLoot>("UnidentifiedLoot"),
        Registry::Of<EveningTheOdds>("EveningTheOdds"),
        Registry::Of<Pauper>("Pauper"),
        Registry::Of<SealedDeck>("SealedDeck"),
        Registry::Of<DungeonCrawler>("DungeonCrawler"),
        Registry::Of<BossRush>("BossRush"),
        Registry::Of<ReapersCurse>("ReapersCurse"),
        Registry::Of<Baron>("Baron"),
        Registry::Of<Endless>("Endless"),
        Registry::Of<CustomChallenge>("CustomChallenge"),
    };
    return registry;
}

} // namespace game
