#include "effects/base/triggers/WhenTileDiscarded.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

WhenTileDiscarded::WhenTileDiscarded() = default;

WhenTileDiscarded::WhenTileDiscarded(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTileDiscarded::~WhenTileDiscarded() = default;

void WhenTileDiscarded::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("ShouldTriggerOnlyIfTileIsthis", ShouldTriggerOnlyIfTileIsthis);
}

void WhenTileDiscarded::OnTileDiscarded(game::Tile* tile)
{
    if (ShouldTriggerOnlyIfTileIsthis && tile != GetTile())
    {
        return;
    }
    FirePlain();
}

} // namespace game
