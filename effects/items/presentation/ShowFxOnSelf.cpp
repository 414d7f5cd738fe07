#include "effects/items/presentation/ShowFxOnSelf.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

ShowFxOnSelf::ShowFxOnSelf() = default;

ShowFxOnSelf::ShowFxOnSelf(std::string effectsAsset) : EffectsAsset(std::move(effectsAsset)) {}

ShowFxOnSelf::~ShowFxOnSelf() = default;

void ShowFxOnSelf::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("EffectsAsset", EffectsAsset);
}

void ShowFxOnSelf::Apply()
{
    if (Tile* tile = GetTile())
    {
        ActionViews::Get().ShowFxOnTile(*tile, EffectsAsset);
    }
}

} // namespace game
