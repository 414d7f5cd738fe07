#include "effects/items/status/AddEffectToTarget.h"

#include "core/MiscUtil.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

AddEffectToTarget::AddEffectToTarget() = default;

AddEffectToTarget::AddEffectToTarget(std::shared_ptr<Effect> effectToApply)
    : EffectToApply(std::move(effectToApply))
{
}

AddEffectToTarget::~AddEffectToTarget() = default;

void AddEffectToTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("EffectToApply", EffectToApply);
}

bool AddEffectToTarget::Apply(game::Tile* target)
{
    if (target != nullptr && EffectToApply != nullptr)
    {
        if (std::shared_ptr<Effect> copy = MiscUtil::Clone(EffectToApply))
        {
            target->AddEffect(std::move(copy));
        }
    }
    return true;
}

} // namespace game
