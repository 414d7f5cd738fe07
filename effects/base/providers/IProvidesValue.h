#pragma once

#include <memory>
#include <string>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Tile;
class Unit;

// A typed value read afresh at every use: an effect takes one wherever a number, a flag, a tile
// id, a tile, a unit, a belt or a list would otherwise be fixed when its tile is built. Nothing
// is cached, so a random provider draws again and a tile provider builds again on every read.
// Providers are owned by the effect, condition or provider that holds them.
template <class T> class IProvidesValue
{
public:
    virtual ~IProvidesValue() = default;

    virtual T Value() const = 0;
    // The saved members: none here; providers built with parameters describe their own.
    void Describe(engine::ObjectMapper& /*mapper*/) {}
};

// The closed lists of provider classes a save may hold, one per kind of value that saved
// effects keep a provider of.
const engine::TypeRegistry<IProvidesValue<int>>& SavedTypes(const IProvidesValue<int>*);
const engine::TypeRegistry<IProvidesValue<bool>>& SavedTypes(const IProvidesValue<bool>*);
const engine::TypeRegistry<IProvidesValue<std::string>>&
SavedTypes(const IProvidesValue<std::string>*);
const engine::TypeRegistry<IProvidesValue<std::shared_ptr<Tile>>>&
SavedTypes(const IProvidesValue<std::shared_ptr<Tile>>*);
const engine::TypeRegistry<IProvidesValue<Unit*>>& SavedTypes(const IProvidesValue<Unit*>*);

} // namespace game
