#include "effects/items/attack/AddAttackToTarget.h"

#include "effects/items/attack/AddAttack.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <memory>

namespace game
{

AddAttackToTarget::AddAttackToTarget() = default;

AddAttackToTarget::AddAttackToTarget(int amount) : _amount(amount) {}

AddAttackToTarget::~AddAttackToTarget() = default;

void AddAttackToTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

bool AddAttackToTarget::Apply(game::Tile* target)
{
    if (target != nullptr)
    {
        target->AddEffect(std::make_shared<AddAttack>(_amount));
    }
    return true;
}

} // namespace game
