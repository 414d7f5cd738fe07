#include "effects/abilities/monsters/HarpyAnimation.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"
#include "tasks/DealDamageTask.h"

#include <utility>

namespace game
{
namespace
{

engine::Routine RunThenComplete(std::shared_ptr<Monster> monster, int damageAmount,
                                std::shared_ptr<Task> task)
{
    engine::Routine swoop = HarpyAnimation::ShowAttackAnimation(std::move(monster), damageAmount);
    co_await std::move(swoop);
    task->NotifyCompletion();
}

} // namespace

void HarpyAnimation::Attack(Monster& monster, int damageAmount)
{
    auto shared = std::static_pointer_cast<Monster>(monster.shared_from_this());
    auto task = std::make_shared<Task>();
    task->SetAction(
        [shared, damageAmount](Task& self)
        {
            CoroutineHandler::Instance().StartRoutine(
                RunThenComplete(shared, damageAmount, self.shared_from_this()));
        });
    Timeline::Instance().QueueAction(std::move(task));
}

engine::Routine HarpyAnimation::ShowAttackAnimation(std::shared_ptr<Monster> monster,
                                                    int damageAmount)
{
    MonsterTraitViews& views = MonsterTraitViews::Get();
    co_await engine::WaitSeconds(0.6);
    co_await views.SwoopLift(*monster);
    ActionViews::Get().PlaySound(Sounds::HARPY_VO_REACH_BOTTOM_ROW);
    co_await views.SwoopShake(*monster);
    co_await engine::WaitSeconds(0.2);
    co_await views.SwoopLunge(*monster);
    if (DungeonState* dungeon = CurrentRun::Dungeon(); dungeon != nullptr && dungeon->Hero)
    {
        DealDamageTask::Execute(dungeon->Hero.get(), nullptr, damageAmount, true,
                                DamageType::Physical, true);
    }
    co_await views.SwoopRecoil(*monster);
    co_await engine::WaitSeconds(1.0);
    co_await views.SwoopReturn(*monster);
}

} // namespace game
