#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Companion.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

// A plain Tile is its own declared type and needs no entry.
const engine::TypeRegistry<Tile>& SavedTypes(const Tile*)
{
    using Registry = engine::TypeRegistry<Tile>;
    static const Registry registry{
        Registry::Of<Item>("Item"),           Registry::Of<Ability>("Ability"),
        Registry::Of<Monster>("Monster"),     Registry::Of<Minion>("Minion"),
        Registry::Of<Companion>("Companion"),
    };
    return registry;
}

} // namespace game
