#include "effects/items/recharge/RechargeAllAbilities.h"

#include "effects/base/EffectContext.h"
#include "effects/base/providers/CompanionBeltProvider.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Minion.h"
#include "model/Tile.h"

#include <memory>
#include <utility>
#include <vector>

namespace game
{

RechargeAllAbilities::RechargeAllAbilities() = default;

RechargeAllAbilities::RechargeAllAbilities(std::shared_ptr<IProvidesValue<Belt*>> beltProvider)
    : _beltProvider(std::move(beltProvider))
{
}

RechargeAllAbilities::~RechargeAllAbilities() = default;

void RechargeAllAbilities::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_beltProvider", _beltProvider);
}

void RechargeAllAbilities::Apply()
{
    Belt* ownBelt = actions::BeltFor(GetTile());
    if (ownBelt != nullptr)
    {
        ShowFxOnTarget flash(RECHARGE_FX);
        for (const auto& tile : ownBelt->SafeNonNullTiles())
        {
            const Minion* minion = tile->AsMinion();
            if (minion != nullptr && minion->IsCompanion())
            {
                flash.Apply(tile.get());
            }
        }
    }
    Belt* belt = _beltProvider != nullptr ? _beltProvider->Value() : ownBelt;
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        const std::vector<std::shared_ptr<Effect>> effects = tile->EffectsReadOnly();
        for (const auto& effect : effects)
        {
            effect->Recharge();
        }
    }
}

} // namespace game
