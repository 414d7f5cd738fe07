#include "effects/base/providers/CompanionBeltProvider.h"

#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"

namespace game
{

Belt* CompanionBeltProvider::Value() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return nullptr;
    }
    Companion* companion = minions::ActiveCompanion();
    if (companion == nullptr)
    {
        companion = minions::FirstCompanionIn(dungeon->Belt.get());
    }
    return companion != nullptr ? &companion->OwnBelt() : nullptr;
}

const engine::TypeRegistry<IProvidesValue<Belt*>>& SavedTypes(const IProvidesValue<Belt*>*)
{
    using Registry = engine::TypeRegistry<IProvidesValue<Belt*>>;
    static const Registry registry{
        Registry::Of<CompanionBeltProvider>("CompanionBeltProvider"),
    };
    return registry;
}

} // namespace game
