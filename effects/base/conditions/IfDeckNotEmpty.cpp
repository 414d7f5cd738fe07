#include "effects/base/conditions/IfDeckNotEmpty.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/DungeonState.h"

#include <utility>

namespace game
{

IfDeckNotEmpty::IfDeckNotEmpty() = default;

IfDeckNotEmpty::IfDeckNotEmpty(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfDeckNotEmpty::~IfDeckNotEmpty() = default;

void IfDeckNotEmpty::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("ElseEffect", ElseEffect);
}

std::shared_ptr<IfDeckNotEmpty> IfDeckNotEmpty::Else(std::shared_ptr<Effect> elseEffect)
{
    ElseEffect = std::move(elseEffect);
    return std::static_pointer_cast<IfDeckNotEmpty>(shared_from_this());
}

bool IfDeckNotEmpty::IsConditionMet() const
{
    const Provider* provider = ProviderOf(GetTile());
    const DungeonState* dungeon = provider != nullptr ? provider->Dungeon() : nullptr;
    return dungeon != nullptr && dungeon->DungeonDeck.TotalCount() > 0;
}

bool IfDeckNotEmpty::Apply(game::Tile* target)
{
    if (OnTriggerEffect == nullptr)
    {
        return false;
    }
    if (IsConditionMet())
    {
        Fire(target);
        return true;
    }
    if (ElseEffect != nullptr && ElseEffect->AsRequiresTarget() != nullptr)
    {
        ElseEffect->AsRequiresTarget()->Apply(target);
    }
    return false;
}

} // namespace game
