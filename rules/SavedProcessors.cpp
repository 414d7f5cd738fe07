// The closed list of processor classes a save may hold (a perk keeps its processor), each
// tagged with its name.

#include "engine/json/ObjectMapping.h"
#include "model/Processor.h"
#include "rules/processors/AcolyteProcessor.h"
#include "rules/processors/BerserkerProcessor.h"
#include "rules/processors/CrusaderProcessor.h"
#include "rules/processors/DungeonEndProcessor.h"
#include "rules/processors/PostGravityProcessor.h"
#include "rules/processors/RichProcessor.h"
#include "rules/processors/ScrappyProcessor.h"
#include "rules/processors/StoutProcessor.h"
#include "rules/processors/SurvivorProcessor.h"
#include "rules/processors/VampireProcessor.h"

namespace game
{

const engine::TypeRegistry<Processor>& SavedTypes(const Processor*)
{
    using Registry = engine::TypeRegistry<Processor>;
    static const Registry registry{
        Registry::Of<AcolyteProcessor>("AcolyteProcessor"),
        Registry::Of<BerserkerProcessor>("BerserkerProcessor"),
        Registry::Of<CrusaderProcessor>("CrusaderProcessor"),
        Registry::Of<DungeonEndProcessor>("DungeonEndProcessor"),
        Registry::Of<PostGravityProcessor>("PostGravityProcessor"),
        Registry::Of<Processor>("Processor"),
        Registry::Of<RichProcessor>("RichProcessor"),
        Registry::Of<ScrappyProcessor>("ScrappyProcessor"),
        Registry::Of<StoutProcessor>("StoutProcessor"),
        Registry::Of<SurvivorProcessor>("SurvivorProcessor"),
        Registry::Of<VampireProcessor>("VampireProcessor"),
    };
    return registry;
}

} // namespace game
