#include "ui/battle/DrawnBattleAnimations.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/ViewModel.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/AttackDetail.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "ui/chrome/SpellAnimation.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/views/HeartView.h"
#include "ui/views/LiveViews.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"
#include "ui/views/UnitMotion.h"

#include <optional>

namespace game
{
namespace
{

// The attack badge grows back after the exchange in this time, at the profile's speed 1.
constexpr double ICON_REGROW_SECONDS = 0.3;
// A flying attack icon: drawn four times the size of the bubble's and in front of the cards,
// it takes 0.3 s at normal animation speed.
constexpr float ICON_FLIGHT_SCALE = 4.0f;
constexpr float ICON_LANDING_DEPTH = -10.0f;
constexpr double ICON_FLIGHT_SECONDS = 0.3;

// The card a unit is drawn on, none when it has none to draw on; the request names what asked
// for it when that is logged.
engine::SceneObject* ViewObjectOf(const Unit& unit, std::string_view request)
{
    return LiveViews::ObjectOf(dynamic_cast<const ViewModel*>(&unit), request);
}

// The flash of the effects pack's picture over a view, at its centre; the routine ends when the
// flash has faded. Nothing for no view.
engine::Routine FlashOver(const ViewModel& model, std::string sprite, std::string_view request)
{
    engine::SceneObject* object = LiveViews::ObjectOf(&model, request);
    SpellAnimation* flash = object != nullptr ? SpellAnimation::Create(sprite) : nullptr;
    if (flash == nullptr)
    {
        co_return;
    }
    flash->Object().SetParent(object, false);
    flash->StartPositionLocal = {};
    flash->Object().GetTransform().SetLocalPosition({});
    flash->Object().SetActive(true);
    co_await SpellAnimation::StartAnimation(engine::Handle<SpellAnimation>(flash));
}

// Where an attack part's icon lands: the monster's shield for its block, the unit's heart for a
// blow, the unit's card for anything else it brings.
std::optional<engine::Vec3> IconDestination(Monster& monster, const AttackDetail* detail,
                                            Unit* target)
{
    if (target == nullptr)
    {
        auto* view = dynamic_cast<MonsterView*>(monster.GetView());
        engine::SceneObject* shield = view != nullptr ? view->ShieldIcon.Get() : nullptr;
        if (shield == nullptr)
        {
            return std::nullopt;
        }
        return shield->GetTransform().Position();
    }
    View* view = target->View();
    if (view == nullptr)
    {
        return std::nullopt;
    }
    const auto* card = dynamic_cast<UnitView*>(view);
    engine::SceneObject* heart = card != nullptr ? card->GetHeartView() : nullptr;
    if (detail != nullptr && detail->GetDamage() > 0 && heart != nullptr)
    {
        const engine::Vec3 at = heart->GetTransform().Position();
        return engine::Vec3{at.x, at.y, ICON_LANDING_DEPTH};
    }
    return view->Object().GetTransform().Position();
}

} // namespace

void DrawnBattleAnimations::StartMonsterAttack(Monster& monster)
{
    if (ViewObjectOf(monster, "StartMonsterAttack") == nullptr)
    {
        return;
    }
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
    if (ViewObjectOf(unit, "ShowHit") == nullptr)
    {
        return;
    }
    View* view = unit.View();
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

void DrawnBattleAnimations::ShowHeroHitAnimation(Hero& hero)
{
    View* view = hero.View();
    if (auto* bubble = dynamic_cast<HeroBubbleView*>(view))
    {
        bubble->ShowHit();
    }
    else if (auto* card = dynamic_cast<UnitView*>(view))
    {
        card->ShowHit(-1);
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
    engine::SceneObject* attacker = ViewObjectOf(unit, "UnitLunge");
    // The fighter's card plays its own attack, with its blow and its shout; a hero drawn on no
    // card is still heard.
    auto* card = attacker != nullptr ? dynamic_cast<UnitView*>(unit.View()) : nullptr;
    if (card != nullptr)
    {
        card->PlayAttackAnimation();
        attacker->SetAsLastSibling();
    }
    else if (auto* hero = dynamic_cast<Hero*>(&unit))
    {
        Sounds::PlaySound(hero->AttackSfx);
        Sounds::PlaySound(hero->AttackVo);
    }
    if (card == nullptr || ViewObjectOf(monster, "UnitLunge") == nullptr)
    {
        co_return;
    }
    // The badge aims at the monster's heart, or at the monster's card when it shows none.
    auto* target = dynamic_cast<MonsterView*>(monster.GetView());
    const HeartView* heart = target != nullptr ? target->HealthView.Get() : nullptr;
    const engine::Vec3 at = heart != nullptr    ? heart->Object().GetTransform().Position()
                            : target != nullptr ? target->Object().GetTransform().Position()
                                                : engine::Vec3{};
    co_await card->StartAttackAnimationSequence({at.x, at.y, ICON_LANDING_DEPTH});
}

void DrawnBattleAnimations::ReshowAttackIcon(Unit& active, Unit* struck)
{
    const auto badgeOf = [](Unit& unit) -> engine::SceneObject*
    {
        const auto* card = dynamic_cast<const UnitView*>(unit.View());
        return card != nullptr ? card->GetAttackIconView() : nullptr;
    };
    if (engine::SceneObject* badge =
            ViewObjectOf(active, "ReshowAttackIcon") != nullptr ? badgeOf(active) : nullptr)
    {
        badge->SetActive(true);
        badge->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScaleTo(badge->Manager().GetEngine().GetTweens(), *badge, {1.0f, 1.0f, 1.0f},
                        ICON_REGROW_SECONDS / static_cast<double>(UnitMotion::AnimationSpeed()))
            .SetEase(engine::Ease::InOutBack);
    }
    if (struck != nullptr && struck != &active && struck->View() != nullptr)
    {
        if (engine::SceneObject* badge = badgeOf(*struck))
        {
            badge->SetActive(true);
        }
    }
}

engine::Routine DrawnBattleAnimations::Slash(Monster& monster)
{
    co_await FlashOver(monster, Assets::EFFECTS_SPRITE_SLASH, "Slash");
}

engine::Routine DrawnBattleAnimations::SpellEffect(Tile& tile, const std::string& effectName)
{
    co_await FlashOver(tile, effectName, "SpellEffect");
}

engine::Routine DrawnBattleAnimations::AttackIconFlight(Monster& monster, int detailIndex,
                                                        Unit* target)
{
    const bool isDrawn = ViewObjectOf(monster, "AttackIconFlight") != nullptr;
    const auto* monsterView = isDrawn ? dynamic_cast<MonsterView*>(monster.GetView()) : nullptr;
    const MonsterAttackBubbleView* bubble =
        monsterView != nullptr ? monsterView->AttackBubbleView.Get() : nullptr;
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* layer = directory != nullptr ? directory->MainUi.Get() : nullptr;
    if (bubble == nullptr || layer == nullptr || detailIndex < 0 ||
        detailIndex >= static_cast<int>(bubble->DetailViews.size()))
    {
        co_return;
    }
    const MonsterAttackDetailView* part = bubble->DetailViews[detailIndex].Get();
    const engine::Image* icon = part != nullptr ? part->Icon.Get() : nullptr;
    const std::optional<engine::Vec3> destination =
        IconDestination(monster, part != nullptr ? part->GetDetail() : nullptr, target);
    if (icon == nullptr || !destination.has_value())
    {
        co_return;
    }
    // A copy flies, so the bubble keeps showing the attack.
    engine::SceneObject& flying = layer->Manager().CreateObject("flying attack icon", *layer);
    flying.AddComponent<engine::RectTransform>().SetSize(
        icon->Object().GetComponent<engine::RectTransform>() != nullptr
            ? icon->Object().GetComponent<engine::RectTransform>()->GetRect().Size()
            : engine::Vec2{});
    auto& image = flying.AddComponent<engine::Image>();
    image.SetSprite(icon->GetSprite());
    image.SetColor(icon->GetColor());
    image.SetRaycastTarget(false);
    flying.GetTransform().SetLocalScale({ICON_FLIGHT_SCALE, ICON_FLIGHT_SCALE, 1.0f});
    flying.GetTransform().SetPosition(icon->Object().GetTransform().Position());
    const engine::Handle<engine::SceneObject> kept(&flying);
    const engine::TweenHandle flight =
        engine::MoveTo(layer->Manager().GetEngine().GetTweens(), flying, *destination,
                       ICON_FLIGHT_SECONDS / static_cast<double>(UnitMotion::AnimationSpeed()))
            .SetEase(engine::Ease::InBack)
            .OnComplete(
                [kept]
                {
                    if (engine::SceneObject* live = kept.Get())
                    {
                        live->Manager().Destroy(*live);
                    }
                })
            .GetHandle();
    co_await flight;
    if (engine::SceneObject* left = kept.Get(); left != nullptr && !left->IsBeingDestroyed())
    {
        left->Manager().Destroy(*left);
    }
}

void DrawnBattleAnimations::MonsterStepsForward(Monster& monster)
{
    if (engine::SceneObject* view = ViewObjectOf(monster, "MonsterStepsForward"))
    {
        engine::MoveZTo(view->Manager().GetEngine().GetTweens(), *view, MONSTER_BATTLE_Z,
                        MONSTER_FORWARD_SECONDS);
    }
}

engine::Routine DrawnBattleAnimations::MonsterTakesItsPlace(Monster& monster)
{
    engine::SceneObject* view = ViewObjectOf(monster, "MonsterTakesItsPlace");
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::SceneObject* middle = directory != nullptr ? directory->BoxCell(4) : nullptr;
    if (view == nullptr || middle == nullptr)
    {
        co_return;
    }
    const engine::TweenHandle move =
        engine::MoveXTo(view->Manager().GetEngine().GetTweens(), *view,
                        middle->GetTransform().Position().x, MONSTER_PLACE_SECONDS)
            .GetHandle();
    co_await move;
}

} // namespace game
