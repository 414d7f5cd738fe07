#include "tasks/AttackEnemyTask.h"

#include "audio/AttackImpactSound.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/DelayedAction.h"
#include "core/GlobalProvider.h"
#include "core/MiscUtil.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Wounded.h"
#include "presenters/BattleAnimations.h"
#include "presenters/BattleScene.h"
#include "presenters/BeltPresenter.h"
#include "presenters/CombatTextPresenter.h"
#include "presenters/DungeonHud.h"
#include "presenters/MonsterTraitViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/DeathPredictor.h"
#include "rules/DungeonUtil.h"
#include "rules/ExhaustedItemManager.h"
#include "rules/HeroUtil.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/BattleRoutines.h"
#include "tasks/DealDamageTask.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/HealTask.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr int BIG_DEAL_DAMAGE = 12;
constexpr int BIG_TAKE_DAMAGE = 5;
constexpr const char* SOFT_LOCK_MESSAGE = "Soft lock would've occured ";

int HpOf(const Unit* unit)
{
    if (unit == nullptr)
    {
        return 0;
    }
    const Stat* hp = unit->GetHp();
    return hp != nullptr ? hp->Current() : 0;
}

// A blow that throws must not leave the exchange, and "main" with it, stuck.
void GuardedDamage(Unit* defender, Unit* attacker, int amount, bool isPiercing, DamageType type,
                   bool processDeath)
{
    try
    {
        DealDamageTask::Execute(defender, attacker, amount, isPiercing, type, processDeath);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string(SOFT_LOCK_MESSAGE) + error.what());
    }
}

engine::Routine WaitFor(double seconds)
{
    if (seconds > 0.0)
    {
        co_await engine::WaitSeconds(seconds);
    }
}

const std::string& AnnouncementSound(const Attack& attack, const Monster& monster)
{
    if (!attack.CombatTextSound.empty())
    {
        return attack.CombatTextSound;
    }
    if (attack.IsQuick())
    {
        return Sounds::COMBAT_TEXT_AMBUSH;
    }
    if (attack.IsNoop())
    {
        return Sounds::COMBAT_TEXT_SLEEP;
    }
    if (attack.IsPiercing())
    {
        return Sounds::COMBAT_TEXT_PIERCING;
    }
    if (attack.IsWounding())
    {
        return Sounds::COMBAT_TEXT_WOUNDED;
    }
    if (attack.IsPoisonous())
    {
        return Sounds::COMBAT_TEXT_POISON;
    }
    if (attack.IsDisarm())
    {
        return Sounds::COMBAT_TEXT_DISARM;
    }
    if (attack.Armor() >= 1)
    {
        return Sounds::COMBAT_TEXT_BLOCK;
    }
    if (attack.Healing() >= 1)
    {
        return Sounds::COMBAT_TEXT_HEAL;
    }
    if (std::abs(attack.SelfDamage()) >= 1)
    {
        return Sounds::COMBAT_TEXT_SELFDAMAGE;
    }
    if (monster.IsBoss)
    {
        return Sounds::COMBAT_TEXT_BOSS;
    }
    return Sounds::COMBAT_TEXT_DEFAULT;
}

const std::string& BuffImpactSound(const Buff* buff)
{
    static const std::string none;
    if (dynamic_cast<const Poison*>(buff) != nullptr)
    {
        return Sounds::IMPACT_POISON;
    }
    if (dynamic_cast<const Disarm*>(buff) != nullptr)
    {
        return Sounds::IMPACT_DISARM;
    }
    if (dynamic_cast<const Wounded*>(buff) != nullptr)
    {
        return Sounds::COMBAT_SELF_DAMAGE;
    }
    return none;
}

void Exhaust(const std::shared_ptr<Tile>& tile, Belt* belt)
{
    ExhaustTileTask::Execute(tile.get(), belt, std::string());
}

std::shared_ptr<Monster> Share(Monster* monster)
{
    if (monster == nullptr)
    {
        return nullptr;
    }
    return std::static_pointer_cast<Monster>(monster->shared_from_this());
}

} // namespace

AttackEnemyTask::AttackEnemyTask(Hero* hero, Monster* monster, Belt* belt, Provider* provider,
                                 bool isHeadless)
    : _hero(hero), _monster(Share(monster)), _belt(belt), _provider(provider),
      _isHeadless(isHeadless)
{
    _activeUnitAtTimeOfAttack = ActiveUnit();
}

Unit* AttackEnemyTask::ActiveUnit() const
{
    const ActiveHeroManager* manager =
        _provider != nullptr ? _provider->Get<ActiveHeroManager>() : nullptr;
    return manager != nullptr ? static_cast<Unit*>(manager->ActiveUnit) : nullptr;
}

void AttackEnemyTask::Play()
{
    auto self = std::static_pointer_cast<AttackEnemyTask>(shared_from_this());
    BattleRoutines::SceneHost().StartRoutine(StartPlay(std::move(self)));
}

engine::Routine AttackEnemyTask::StartPlay(std::shared_ptr<AttackEnemyTask> self)
{
    AttackEnemyTask& task = *self;
    if (task._monster == nullptr || task._hero == nullptr || HpOf(task._monster.get()) == 0 ||
        HpOf(task._hero) == 0)
    {
        task.NotifyCompletion();
        co_return;
    }
    const Belt* beltInUse = BeltManager::Instance().CurrentBelt();
    task._selectedTilesInBelt =
        beltInUse != nullptr ? beltInUse->SafeActiveTiles() : std::vector<std::shared_ptr<Tile>>{};
    ExhaustedItemManager::Instance().Clear();
    DungeonHud::Get().DismissTileToolTip(false);
    BeltPresenter::Get().HideHeroBelt();
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->HideFightButton();
        scene->HideCancelButton();
    }

    const bool monsterFirst =
        task._monster->CanAttack() && task._monster->CurrentAttack != nullptr &&
        task._monster->CurrentAttack->IsQuick() && !HeroUtil::IsQuick(task._provider);
    for (int turn = 0; turn < 2; ++turn)
    {
        const bool heroTurn = (turn == 0) != monsterFirst;
        if (heroTurn)
        {
            co_await task.StartHeroAttackSequence();
        }
        else
        {
            co_await task.StartMonsterAttackSequence(task._selectedTilesInBelt);
        }
        if (HpOf(task.ActiveUnit()) == 0 || HpOf(task._monster.get()) == 0)
        {
            break;
        }
        co_await WaitFor(0.5 / BattleRoutines::AnimationSpeed());
    }
    task.ProcessEnemyDeathIfNecessary();
    task.QueueEssentialAfterBattleActions();
    if (HpOf(task._monster.get()) >= 1 && HpOf(task._hero) >= 1)
    {
        task.QueuePostAttackAction();
    }
    task.NotifyCompletion();
}

engine::Routine AttackEnemyTask::StartHeroAttackSequence()
{
    Unit* unit = ActiveUnit();
    Monster* monster = _monster.get();
    if (unit == nullptr)
    {
        co_return;
    }
    unit->OnBeforeAttack();
    if (unit->CurrentHp() == 0)
    {
        co_return;
    }
    Effect::NotifyHeroBeganAttack(_provider);
    BeltUtil::DeselectTilesThatRequireConfirmation();
    BattleAnimations& animations = BattleAnimations::Get();
    if (!_isHeadless)
    {
        co_await animations.UnitLunge(*unit, *monster);
    }
    const engine::RoutineHandle slash =
        BattleRoutines::SceneHost().StartRoutine(animations.Slash(*monster));

    const int damage = BattleCalculator::CalculateDamageDoneByHero(unit, monster, _belt);
    if (damage >= BIG_DEAL_DAMAGE)
    {
        Sounds::PlayVelkinVo(Sounds::Velkin::VO_DAMAGE_BIG_DEAL);
    }
    // The monster's death waits for the end of the exchange.
    GuardedDamage(monster, unit, damage, unit->HasPiercingAttack(), DamageType::Physical, false);
    if (HpOf(monster) == 0)
    {
        Sounds::PlaySound(Sounds::ENEMY_DEFEAT);
    }
    const int selfDamage = unit->SelfDamageAfterAttacking();
    if (selfDamage >= 1)
    {
        Sounds::PlaySound(Sounds::COMBAT_SELF_DAMAGE);
        GuardedDamage(unit, nullptr, selfDamage, true, DamageType::Physical, true);
    }
    if (BattleState* battle = ProviderBattle(_provider))
    {
        battle->HasHeroAttackedAtLeastOnce = true;
    }
    ProcessorPipeline::Instance().OnEnterCombat();
    animations.ShowHit(*monster, -1);
    if (monster->Armor >= 1 && !unit->HasPiercingAttack())
    {
        Sounds::PlaySound(Sounds::IMPACT_ARMOR);
    }
    else
    {
        const Tile* unitTile = unit->AsTile();
        const AttackType attackType = unitTile != nullptr && unitTile->AsMinion() != nullptr
                                          ? unit->GetAttackType()
                                          : _hero->AttackTypeForSfx;
        AttackImpactSound::Play(attackType, monster->BodyTypeForSfx);
    }
    if (monster->IsBoss && HpOf(monster) == 0)
    {
        Sounds::PlaySound(Sounds::BOSS_DEFEAT_IMPACT);
    }
    // Block from the monster's last attack lasts until this strike.
    monster->Block = 0;
    SyncViewOf(*monster);
    Effect::NotifyHeroFinishedAttack();
    unit->OnAfterAttack();
    co_await slash;
}

engine::Routine
AttackEnemyTask::StartMonsterAttackSequence(std::vector<std::shared_ptr<Tile>> selectedBeltTiles)
{
    Monster* monster = _monster.get();
    _monsterAttack = monster->CurrentAttack;
    monster->OnBeforeAttack();
    const std::shared_ptr<Attack> attack = monster->CurrentAttack;
    if (HpOf(monster) < 1 || !monster->CanAttack() || attack == nullptr)
    {
        monster->OnAfterAttack();
        if (HpOf(monster) < 1)
        {
            co_return;
        }
        monster->Block = 0;
        AfterMonsterAttack();
        SyncViewOf(*monster);
        co_return;
    }
    Effect::NotifyMonsterBeginAttack(_provider);
    BattleAnimations& animations = BattleAnimations::Get();
    const double speed = BattleRoutines::AnimationSpeed();
    if (!_isHeadless)
    {
        Sounds::PlaySound(AnnouncementSound(*attack, *monster));
        if (!attack->Name.empty())
        {
            CombatTextPresenter::Get().ShowScrollingText(TextCase::ToUpper(attack->Name));
        }
        co_await WaitFor(1.0 / speed);
    }
    if (!_isHeadless && !attack->IsNoop())
    {
        animations.StartMonsterAttack(*monster);
        const double duration =
            MiscUtil::IsFastAnimation() ? 0.05 : animations.MonsterAttackSeconds(*monster);
        co_await WaitFor(duration - 0.7 / speed);
    }
    const bool doesMonsterHaveNonZeroAttack = attack->ModifiedDamage() > 0;

    if (attack->Damage() >= 1)
    {
        Sounds::PlaySound(Sounds::WHOOSH_ATK_ICON);
        int attackDetailIndex = 0;
        for (const auto& detail : attack->Details)
        {
            if (detail->Effect != nullptr && detail->Effect->OnMonsterAttackAnimationBegin)
            {
                detail->Effect->OnMonsterAttackAnimationBegin(detail.get());
            }
            if (detail->GetDamage() == 0)
            {
                ++attackDetailIndex;
                continue;
            }
            Unit* unit = ActiveUnit();
            if (!_isHeadless)
            {
                co_await animations.AttackIconFlight(*monster, attackDetailIndex, unit);
                if (_hero != nullptr)
                {
                    AttackImpactSound::Play(monster->AttackTypeForSfx, _hero->BodyTypeForSfx);
                }
            }
            const int damage =
                BattleCalculator::CalculateDamageReceivedByHero(monster, *detail, _belt);
            DealDamageTask::Execute(unit, monster, damage, false, DamageType::Physical, true);
            if (damage >= BIG_TAKE_DAMAGE)
            {
                Sounds::PlayVelkinVo(Sounds::Velkin::VO_DAMAGE_BIG_TAKE);
            }
            if (!_isHeadless && unit != nullptr)
            {
                if (unit->AsTile() == nullptr && unit->CurrentHp() == 0)
                {
                    Sounds::PlaySound(Sounds::HERO_DEATH);
                }
                animations.ShowHit(*unit, damage);
            }
            ++attackDetailIndex;
        }
    }
    if (attack->Healing() >= 1)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<HealTask>(monster, attack->Healing(), nullptr, std::string()));
    }
    monster->Block = std::max(attack->Armor(), monster->Block);
    if (attack->Armor() >= 1)
    {
        const auto& details = attack->Details;
        const auto armorPart = std::find_if(details.begin(), details.end(),
                                            [](const auto& detail) { return detail->Armor >= 1; });
        if (armorPart != details.end())
        {
            co_await AnimateMonsterAttackBubbleIcon(static_cast<int>(armorPart - details.begin()),
                                                    nullptr, Sounds::ENEMY_GAINS_BLOCK, true);
            SyncViewOf(*monster);
        }
    }
    for (const auto& special : monster->SafeSpecials())
    {
        monster->Block += special->BlockAdded();
    }
    const int selfDamage = std::abs(attack->SelfDamage());
    if (HpOf(monster) >= 1 && selfDamage >= 1)
    {
        DealDamageTask::Execute(monster, ActiveUnit(), selfDamage, true, DamageType::Physical,
                                false);
    }
    for (std::size_t index = 0; index < attack->Details.size(); ++index)
    {
        const auto& detail = attack->Details[index];
        if (detail->Buff == nullptr && !detail->BuffGenerator)
        {
            continue;
        }
        if (detail->BuffGenerator)
        {
            detail->Buff = detail->BuffGenerator();
        }
        if (detail->Buff == nullptr)
        {
            continue;
        }
        Unit* unit = ActiveUnit();
        co_await AnimateMonsterAttackBubbleIcon(static_cast<int>(index), unit,
                                                BuffImpactSound(detail->Buff.get()),
                                                detail->Type == AttackDetail::DetailType::Armor);
        if (unit != nullptr)
        {
            // Each landing gets its own copy; the part keeps its template.
            unit->ApplyBuff(MiscUtil::Clone(detail->Buff));
        }
    }
    if (doesMonsterHaveNonZeroAttack)
    {
        for (const auto& tile : selectedBeltTiles)
        {
            Item* item = tile->AsItem();
            if (item == nullptr || item->ItemType != ItemType::Armor)
            {
                continue;
            }
            Exhaust(tile, _belt);
            if (item->Durability != nullptr && item->Durability->Current() == 0)
            {
                ExhaustedItemManager::Instance().NotifyTileExhausted(tile);
            }
        }
        Effect::NotifyOnAfterEnemyAttack(monster);
    }
    if (const BattleState* battle = ProviderBattle(_provider); battle != nullptr && battle->Monster)
    {
        for (const auto& buff : battle->Monster->SafeBuffList())
        {
            buff->OnMonsterDidAttack();
        }
    }
    for (const auto& detail : attack->Details)
    {
        if (detail->Effect != nullptr)
        {
            Timeline::Instance().QueueAction(
                std::make_shared<ActionTask>([effect = detail->Effect] { effect->Apply(); }));
        }
    }
    monster->OnAfterAttack();
    Unit* unit = ActiveUnit();
    if (unit != nullptr && unit->GetThornsAmount() >= 1 && attack->Damage() >= 1)
    {
        DealDamageTask::Execute(monster, unit, std::abs(unit->GetThornsAmount()), true,
                                DamageType::Thorns, false);
    }
    if (HpOf(monster) >= 1)
    {
        AfterMonsterAttack();
    }
    SyncViewOf(*monster);
}

engine::Routine AttackEnemyTask::AnimateMonsterAttackBubbleIcon(int detailIndex, Unit* target,
                                                                const std::string& soundToPlay,
                                                                bool isArmorPart)
{
    BattleAnimations& animations = BattleAnimations::Get();
    co_await animations.AttackIconFlight(*_monster, detailIndex, target);
    Sounds::PlaySound(soundToPlay);
    if (!isArmorPart && target != nullptr)
    {
        animations.ShowHit(*target, -1);
    }
}

void AttackEnemyTask::ProcessEnemyDeathIfNecessary()
{
    if (_monster == nullptr || HpOf(_monster.get()) > 0)
    {
        return;
    }
    MonsterTraitViews::Get().HideCurrentAttack(*_monster);
    // On the monster's own channel, where its death then plays: a save made in the meantime
    // waits for it, and the way back to the menu drops it with the run.
    DelayedAction([monster = _monster] { monster->OnDeath(); }, 1.0f).Queue(_monster->Guid, true);
}

void AttackEnemyTask::QueueEssentialAfterBattleActions()
{
    auto task = std::make_shared<Task>();
    task->SetAction(
        [self = std::static_pointer_cast<AttackEnemyTask>(shared_from_this())](Task& closure)
        {
            if (DungeonUtil::IsCurrentDungeonCompleted())
            {
                closure.NotifyCompletion();
                return;
            }
            Belt* providerBelt = ProviderBelt(self->_provider);
            std::vector<std::shared_ptr<Tile>> tiles;
            if (self->_belt != nullptr && self->_belt == providerBelt)
            {
                tiles = self->_belt->SafeNonNullTiles();
            }
            for (const auto& tile : self->_selectedTilesInBelt)
            {
                if (tile->AsAbility() != nullptr && !tile->RequiresTarget() &&
                    !BeltUtil::WaitsForConfirmation(*tile) && !tile->IsPassive &&
                    tile->IsReplaceable)
                {
                    for (const auto& effect : tile->EffectsReadOnly())
                    {
                        effect->OnBeforeExhaust();
                    }
                    Exhaust(tile, self->_belt);
                }
            }
            for (const auto& tile : self->_selectedTilesInBelt)
            {
                const Item* item = tile->AsItem();
                if (item != nullptr && item->ItemType == ItemType::Attack)
                {
                    Exhaust(tile, self->_belt);
                    ExhaustedItemManager::Instance().NotifyTileExhausted(tile);
                }
            }
            if (providerBelt != nullptr)
            {
                for (const auto& tile : providerBelt->SafeNonNullTiles())
                {
                    tiles.push_back(tile);
                }
            }
            std::vector<Tile*> heard;
            for (const auto& tile : tiles)
            {
                if (std::find(heard.begin(), heard.end(), tile.get()) != heard.end())
                {
                    continue;
                }
                heard.push_back(tile.get());
                const auto effects = tile->EffectsReadOnly();
                for (const auto& effect : effects)
                {
                    effect->OnAfterAttackPhase();
                }
            }
            if (Unit* unit = self->ActiveUnit())
            {
                for (const auto& buff : unit->SafeBuffList())
                {
                    buff->AfterBattleRound();
                }
            }
            for (const auto& buff : self->_monster->SafeBuffList())
            {
                buff->AfterBattleRound();
            }
            if (self->_monsterAttack != nullptr)
            {
                for (const auto& detail : self->_monsterAttack->Details)
                {
                    if (detail->Effect != nullptr)
                    {
                        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
                            [effect = detail->Effect] { effect->OnAfterAttackPhase(); }));
                    }
                }
            }
            Effect::NotifyOnAfterAttackPhase();
            closure.NotifyCompletion();
        });
    Timeline::Instance().QueueAction(std::move(task));
}

void AttackEnemyTask::QueuePostAttackAction()
{
    auto task = std::make_shared<Task>();
    task->SetAction(
        [self = std::static_pointer_cast<AttackEnemyTask>(shared_from_this())](Task& closure)
        {
            BeltPresenter::Get().ShowHeroBelt();
            const BattleState* battle = ProviderBattle(self->_provider);
            if (battle == nullptr || !battle->ShouldContinueBattle)
            {
                closure.NotifyCompletion();
                return;
            }
            Monster& monster = *self->_monster;
            Attack* next = monster.CurrentAttack.get();
            if (self->_belt != nullptr)
            {
                for (const auto& tile : self->_belt->SafeNonNullTiles())
                {
                    for (const auto& effect : tile->EffectsReadOnly())
                    {
                        effect->OnAfterMonsterAttackResolved(next);
                    }
                }
            }
            const auto specials = monster.SafeSpecials();
            for (const auto& special : specials)
            {
                special->OnAfterMonsterAttackResolved(next);
            }
            for (const auto& effect : monster.EffectsReadOnly())
            {
                effect->OnAfterMonsterAttackResolved(next);
            }
            for (const auto& special : specials)
            {
                special->OnAfterAttackPhase();
            }
            if (Unit* active = self->ActiveUnit(); active != nullptr && !self->_isHeadless)
            {
                BattleAnimations::Get().ReshowAttackIcon(*active, self->_activeUnitAtTimeOfAttack);
            }
            Timeline& timeline = Timeline::Instance();
            timeline.QueueAction([] { Sounds::PlaySound(Sounds::COMBAT_ICONS_REAPPEAR); });
            timeline.QueueAction(
                []
                {
                    if (BattleScene* scene = BattleScene::Current())
                    {
                        scene->ShowFightButton();
                        DeathPredictor::SyncBattle(&GlobalProvider::Provider());
                    }
                });
            timeline.QueueAction(
                []
                {
                    if (BattleScene* scene = BattleScene::Current())
                    {
                        scene->ShowCancelButton();
                    }
                });
            closure.NotifyCompletion();
        });
    Timeline::Instance().QueueAction(std::move(task));
}

void AttackEnemyTask::AfterMonsterAttack()
{
    if (_monster->CurrentAttack != nullptr)
    {
        _monster->CurrentAttack->OnAfterAttack();
    }
    _monster->CycleToNextAttack();
    MonsterTraitViews& views = MonsterTraitViews::Get();
    if (_monster->CanAttack())
    {
        views.ShowCurrentAttack(*_monster);
    }
    else
    {
        views.HideCurrentAttack(*_monster);
    }
    views.SyncAttackPattern();
}

} // namespace game
