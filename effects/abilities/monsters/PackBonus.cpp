#include "effects/abilities/monsters/PackBonus.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

namespace game
{

PackBonus::PackBonus()
{
    // Monster rules hear spawns only through the spawn callback.
    OnTileSpawnedAction = [this](game::Tile* spawned)
    {
        _isThereAtLeastOneOtherOfThisType =
            spawned != nullptr && !Id.empty() && spawned->Id == Id && spawned != GetTile();
    };
}

PackBonus::~PackBonus() = default;

void PackBonus::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isThereAtLeastOneOtherOfThisType", _isThereAtLeastOneOtherOfThisType);
}

int PackBonus::DamageAmount() const
{
    return _isThereAtLeastOneOtherOfThisType ? DAMAGE_AMOUNT : 0;
}

} // namespace game
