#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace engine
{
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Belt;

// The companion's own belt, looked up through the run at every read so that a reloaded run
// finds the companion it rebuilt: the companion fighting now, else the first companion of the
// hero's belt in slot order. None without a dungeon or a companion.
class CompanionBeltProvider final : public IProvidesValue<Belt*>
{
public:
    Belt* Value() const override;
};

// The belt providers a save may hold.
const engine::TypeRegistry<IProvidesValue<Belt*>>& SavedTypes(const IProvidesValue<Belt*>*);

} // namespace game
