#include "effects/base/selectors/TargetTypeTraps.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

namespace game
{

TargetTypeTraps::TargetTypeTraps() = default;

TargetTypeTraps::TargetTypeTraps(bool unarmedOnly) : _unarmedOnly(unarmedOnly) {}

TargetTypeTraps::~TargetTypeTraps() = default;

void TargetTypeTraps::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_unarmedOnly", _unarmedOnly);
}

Effect::TileList TargetTypeTraps::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(), [this](const game::Tile& tile)
                                   { return tile.isTrap && (!_unarmedOnly || IsUnarmed(tile)); });
}

bool TargetTypeTraps::IsUnarmed(const game::Tile& trap)
{
    for (const auto& effect : trap.EffectsReadOnly())
    {
        if (effect->IsTrapEffect())
        {
            return !effect->IsTrapArmed();
        }
    }
    return false;
}

} // namespace game
