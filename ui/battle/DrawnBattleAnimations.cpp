#include "ui/battle/DrawnBattleAnimations.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/View.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "rules/TileUtil.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

namespace game
{
namespace
{

// The lunge covers a quarter of the way to the monster and takes a quarter of a second.
constexpr float LUNGE_REACH = 0.25f;
constexpr double LUNGE_SECONDS = 0.25;

engine::SceneObject* ViewObjectOf(View* view)
{
    return view != nullptr ? &view->Object() : nullptr;
}

} // namespace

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

engine::Routine DrawnBattleAnimations::UnitLunge(Unit& unit, Monster& monster)
{
    if (auto* hero = dynamic_cast<Hero*>(&unit))
    {
        Sounds::PlaySound(hero->AttackSfx);
        Sounds::PlaySound(hero->AttackVo);
    }
    engine::SceneObject* attacker = ViewObjectOf(unit.View());
    engine::SceneObject* target = ViewObjectOf(monster.GetView());
    if (attacker == nullptr || target == nullptr)
    {
        co_return;
    }
    const engine::Vec3 reach =
        (target->GetTransform().Position() - attacker->GetTransform().Position()) * LUNGE_REACH;
    engine::Tweens& tweens = attacker->Manager().GetEngine().GetTweens();
    tweens.Complete(*attacker);
    engine::PunchPosition(tweens, *attacker, reach, LUNGE_SECONDS, 1, 0.0f);
    co_await engine::WaitSeconds(LUNGE_SECONDS);
}

engine::Routine DrawnBattleAnimations::Slash(Monster& monster)
{
    if (engine::SceneObject* object = ViewObjectOf(monster.GetView()))
    {
        TileUtil::ShowFx(object->GetTransform().Position(), EffectsAssets::STAB);
    }
    co_return;
}

engine::Routine DrawnBattleAnimations::SpellEffect(Tile& tile, const std::string& effectName)
{
    if (engine::SceneObject* object = ViewObjectOf(tile.GetView()))
    {
        TileUtil::ShowFx(object->GetTransform().Position(), effectName);
    }
    co_return;
}

engine::Routine DrawnBattleAnimations::AttackIconFlight(Monster& /*monster*/, int /*detailIndex*/,
                                                        Unit* /*target*/)
{
    // TODO(attack icons on screen): the icon's flight from the bubble to its target; until it is
    // drawn the blow lands without it.
    co_return;
}

} // namespace game
