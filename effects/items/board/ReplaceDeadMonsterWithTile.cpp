#include "effects/items/board/ReplaceDeadMonsterWithTile.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

ReplaceDeadMonsterWithTile::ReplaceDeadMonsterWithTile() = default;

ReplaceDeadMonsterWithTile::ReplaceDeadMonsterWithTile(std::shared_ptr<TileGenerator> tileGenerator)
    : _tileGenerator(std::move(tileGenerator))
{
}

ReplaceDeadMonsterWithTile::~ReplaceDeadMonsterWithTile() = default;

void ReplaceDeadMonsterWithTile::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_tileGenerator", _tileGenerator);
    mapper.Field("_tag", _tag);
}

ReplaceDeadMonsterWithTile& ReplaceDeadMonsterWithTile::SetTag(std::string tag)
{
    _tag = std::move(tag);
    return *this;
}

std::shared_ptr<Tile>
ReplaceDeadMonsterWithTile::CreateTileInPlaceOfDeadMonster(Monster* /*monster*/)
{
    return _tileGenerator != nullptr ? _tileGenerator->Value() : nullptr;
}

} // namespace game
