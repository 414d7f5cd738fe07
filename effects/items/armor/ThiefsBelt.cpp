#include "effects/items/armor/ThiefsBelt.h"

#include "model/Tile.h"

#include <algorithm>

namespace game
{

ThiefsBelt::ThiefsBelt() = default;

ThiefsBelt::~ThiefsBelt() = default;

void ThiefsBelt::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
}

bool ThiefsBelt::Filter(game::Tile* tile) const
{
    return tile != nullptr &&
           std::find(_validIds.begin(), _validIds.end(), tile->Id) != _validIds.end();
}

} // namespace game
