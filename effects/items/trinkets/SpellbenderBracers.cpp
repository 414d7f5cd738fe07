#include "effects/items/trinkets/SpellbenderBracers.h"

#include "model/DamageType.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "tasks/DealDamageTask.h"

#include <memory>

namespace game
{

SpellbenderBracers::SpellbenderBracers() = default;

SpellbenderBracers::~SpellbenderBracers() = default;

bool SpellbenderBracers::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    if (!monster->IsBoss && monster->HasBuff("Burn") && monster->HasBuff("Frozen"))
    {
        DealDamageTask::Execute(monster, nullptr, DESTROY_DAMAGE, true, DamageType::None, true);
        return true;
    }
    monster->ApplyBuff(std::make_shared<Burn>());
    monster->ApplyBuff(std::make_shared<Frozen>());
    return true;
}

} // namespace game
