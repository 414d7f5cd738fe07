#include "effects/items/trinkets/SinisterCharm.h"

#include "model/Buff.h"
#include "model/BuffMap.h"
#include "model/DamageType.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "tasks/DealDamageTask.h"

#include <memory>

namespace game
{

SinisterCharm::SinisterCharm() = default;

SinisterCharm::~SinisterCharm() = default;

bool SinisterCharm::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    monster->ApplyBuff(std::make_shared<Poison>(0));
    if (const std::shared_ptr<Buff> poison = monster->Buffs().Find("Poison"))
    {
        DealDamageTask::Execute(monster, nullptr, poison->Level() + 1, true, DamageType::Poison,
                                true);
    }
    return true;
}

} // namespace game
