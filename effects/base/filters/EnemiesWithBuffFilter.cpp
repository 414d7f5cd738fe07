#include "effects/base/filters/EnemiesWithBuffFilter.h"

#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

EnemiesWithBuffFilter::EnemiesWithBuffFilter() = default;

EnemiesWithBuffFilter::EnemiesWithBuffFilter(std::string buffName, bool inverse)
    : BuffName(std::move(buffName)), Inverse(inverse)
{
}

EnemiesWithBuffFilter::~EnemiesWithBuffFilter() = default;

void EnemiesWithBuffFilter::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("BuffName", BuffName);
    mapper.Field("Inverse", Inverse);
}

bool EnemiesWithBuffFilter::Filter(Tile* tile) const
{
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    return monster != nullptr && monster->HasBuff(BuffName) != Inverse;
}

} // namespace game
