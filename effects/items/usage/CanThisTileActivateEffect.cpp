#include "effects/items/usage/CanThisTileActivateEffect.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

CanThisTileActivateEffect::CanThisTileActivateEffect() = default;

CanThisTileActivateEffect::CanThisTileActivateEffect(
    std::shared_ptr<IProvidesValue<bool>> boolProvider, std::string errorMessage)
    : BoolProvider(std::move(boolProvider)), ErrorMessage(std::move(errorMessage))
{
}

CanThisTileActivateEffect::~CanThisTileActivateEffect() = default;

void CanThisTileActivateEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("BoolProvider", BoolProvider);
    mapper.Field("ErrorMessage", ErrorMessage);
}

bool CanThisTileActivateEffect::CanThisTileActivate(game::Tile* tile) const
{
    if (tile == nullptr || tile != GetTile())
    {
        return true;
    }
    return BoolProvider == nullptr || BoolProvider->Value();
}

std::string CanThisTileActivateEffect::GetCantActivateReason() const
{
    return ErrorMessage;
}

} // namespace game
