#include "effects/abilities/modifiers/FilterRandomGeneratedTiles.h"

#include "engine/json/ObjectMapping.h"
#include "model/TileFilter.h"

#include <utility>

namespace game
{

FilterRandomGeneratedTiles::FilterRandomGeneratedTiles() = default;

FilterRandomGeneratedTiles::FilterRandomGeneratedTiles(std::shared_ptr<TileFilter> filter)
    : _filter(std::move(filter))
{
}

FilterRandomGeneratedTiles::~FilterRandomGeneratedTiles() = default;

void FilterRandomGeneratedTiles::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_filter", _filter);
}

} // namespace game
