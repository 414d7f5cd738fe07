#include "effects/base/triggers/WhenAcquiredReplaceWithNew.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"

#include <utility>

namespace game
{

WhenAcquiredReplaceWithNew::WhenAcquiredReplaceWithNew() = default;

WhenAcquiredReplaceWithNew::WhenAcquiredReplaceWithNew(std::string tileId)
    : _tileId(std::move(tileId))
{
}

WhenAcquiredReplaceWithNew::WhenAcquiredReplaceWithNew(
    std::shared_ptr<IProvidesValue<std::string>> valueProvider)
    : _valueProvider(std::move(valueProvider))
{
}

WhenAcquiredReplaceWithNew::~WhenAcquiredReplaceWithNew() = default;

void WhenAcquiredReplaceWithNew::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_tileId", _tileId);
    mapper.Field("_valueProvider", _valueProvider);
}

std::shared_ptr<game::Tile> WhenAcquiredReplaceWithNew::ReplacementTileWhenAcquired() const
{
    std::string id = _valueProvider != nullptr ? _valueProvider->Value() : std::string();
    if (id.empty())
    {
        id = _tileId;
    }
    return Catalogue::Get().TileById(id, &GlobalProvider::Provider());
}

} // namespace game
