#pragma once

#include "model/TilePredicate.h"

#include <memory>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Tile;

// A yes-or-no test on one tile, from which content builds the conditions of its effects. A filter
// holds only what it was built with and reads the game at every call; none caches. Where a plain
// predicate is taken, a filter's test serves as one. No tile never passes.
class TileFilter
{
public:
    virtual ~TileFilter() = default;

    virtual bool Filter(Tile* tile) const = 0;
    // The saved members: none here; filters with parameters describe their own.
    void Describe(engine::ObjectMapper& /*mapper*/) {}
    // This filter's test as a plain predicate, sharing the filter.
    static TilePredicate AsPredicate(std::shared_ptr<const TileFilter> filter);
};

// The closed list of filter classes a save may hold.
const engine::TypeRegistry<TileFilter>& SavedTypes(const TileFilter*);

} // namespace game
