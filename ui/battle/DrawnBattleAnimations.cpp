#include "ui/battle/DrawnBattleAnimations.h"

#include "core/CoroutineHandler.h"
#include "core/View.h"
#include "engine/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "model/Monster.h"
#include "model/Unit.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

namespace game
{

void DrawnBattleAnimations::StartMonsterAttack(Monster& monster)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        CoroutineHandler::Instance().StartRoutine(view->StartShowAttackAnimation());
    }
}

double DrawnBattleAnimations::MonsterAttackSeconds(Monster& monster)
{
    auto* view = dynamic_cast<MonsterView*>(monster.GetView());
    engine::SkeletonGraphic* figure = view != nullptr ? view->Figure() : nullptr;
    return figure != nullptr ? figure->AnimationDuration(MonsterView::Animations::active_attack)
                             : 0.0;
}

void DrawnBattleAnimations::ShowHit(Unit& unit, int amount)
{
    View* view = unit.View();
    if (view == nullptr)
    {
        return;
    }
    if (auto* monsterView = dynamic_cast<MonsterView*>(view))
    {
        monsterView->ShowHitAnimation();
    }
    else if (auto* unitView = dynamic_cast<UnitView*>(view))
    {
        unitView->ShowHit(amount);
    }
    if (view->Object().GetComponent<MonsterTakeDamageShakeBehavior>() == nullptr)
    {
        view->Object().AddComponent<MonsterTakeDamageShakeBehavior>();
    }
}

void DrawnBattleAnimations::ShowDeathIndicator(Unit& unit, bool shouldShow)
{
    View* view = unit.View();
    if (auto* monsterView = dynamic_cast<MonsterView*>(view))
    {
        monsterView->ShowDeathIndicator(shouldShow);
    }
    else if (auto* unitView = dynamic_cast<UnitView*>(view))
    {
        unitView->ShowDeathIndicator(shouldShow);
    }
}

} // namespace game
