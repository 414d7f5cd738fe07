#include "effects/base/filters/MonsterWithBuffFilter.h"

#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

MonsterWithBuffFilter::MonsterWithBuffFilter() = default;

MonsterWithBuffFilter::MonsterWithBuffFilter(std::string buffId) : _buffId(std::move(buffId)) {}

MonsterWithBuffFilter::~MonsterWithBuffFilter() = default;

void MonsterWithBuffFilter::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_buffId", _buffId);
}

bool MonsterWithBuffFilter::Filter(Tile* tile) const
{
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    return monster != nullptr && monster->HasBuff(_buffId);
}

} // namespace game
