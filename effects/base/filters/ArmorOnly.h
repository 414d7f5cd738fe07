#pragma once

#include "model/TilePredicate.h"

namespace game
{

// The test for armour items, offered only as a plain predicate (for the random armour draw), never
// as a filter.
class ArmorOnly final
{
public:
    bool Filter(Tile* tile) const;
    static TilePredicate AsPredicate();
};

} // namespace game
