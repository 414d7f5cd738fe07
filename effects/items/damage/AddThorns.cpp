#include "effects/items/damage/AddThorns.h"

#include "effects/items/damage/Thorns.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <memory>

namespace game
{

AddThorns::AddThorns() = default;

AddThorns::AddThorns(int amount) : _amount(amount) {}

AddThorns::~AddThorns() = default;

void AddThorns::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

void AddThorns::Apply()
{
    if (Tile* tile = GetTile())
    {
        tile->AddEffect(std::make_shared<Thorns>(_amount));
    }
}

} // namespace game
