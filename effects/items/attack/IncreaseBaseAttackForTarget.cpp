#include "effects/items/attack/IncreaseBaseAttackForTarget.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Minion.h"
#include "model/Tile.h"

namespace game
{

IncreaseBaseAttackForTarget::IncreaseBaseAttackForTarget() = default;

IncreaseBaseAttackForTarget::IncreaseBaseAttackForTarget(int amount) : Amount(amount) {}

IncreaseBaseAttackForTarget::~IncreaseBaseAttackForTarget() = default;

void IncreaseBaseAttackForTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

bool IncreaseBaseAttackForTarget::Apply(game::Tile* target)
{
    Minion* minion = target != nullptr ? target->AsMinion() : nullptr;
    if (minion == nullptr)
    {
        engine::Log::Error(NOT_A_MINION_MESSAGE);
        return false;
    }
    // The fighting copy takes the raise while it stands for the minion in the battle.
    minion = minions::FightingSelf(minion);
    minion->Attack += Amount;
    actions::SyncTileView(minion);
    return true;
}

} // namespace game
