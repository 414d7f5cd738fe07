#include "effects/abilities/monsters/DestroyWhenArmorGone.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "model/DamageType.h"
#include "model/Monster.h"
#include "tasks/DealDamageTask.h"

#include <memory>

namespace game
{

DestroyWhenArmorGone::DestroyWhenArmorGone()
{
    AfterAttackPhaseAction = [this]
    {
        Monster* monster = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
        if (monster == nullptr || monster->Armor != 0 || monster->CurrentHp() <= 0)
        {
            return;
        }
        auto doomed = std::static_pointer_cast<Monster>(monster->shared_from_this());
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [doomed] {
                DealDamageTask::Execute(doomed.get(), nullptr, DAMAGE, true, DamageType::Physical,
                                        true);
            }));
    };
}

DestroyWhenArmorGone::~DestroyWhenArmorGone() = default;

} // namespace game
