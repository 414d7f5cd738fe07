#include "tasks/DealDamageTask.h"

#include "engine/Log.h"
#include "model/BattleState.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Unit.h"
#include "presenters/CombatTextPresenter.h"
#include "rules/BattleCalculator.h"
#include "rules/SafeMath.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game
{

DealDamageTask::DealDamageTask(Unit* defender, Unit* attacker, int damageAmount,
                               DamageType damageType)
    : _defender(defender), _attacker(attacker), _damageAmount(damageAmount), _damageType(damageType)
{
}

void DealDamageTask::Play()
{
    try
    {
        Execute(_defender, _attacker, _damageAmount, false, _damageType, false);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error("handled an exception - continue anyway");
        engine::Log::Error(error.what());
    }
    NotifyCompletion();
}

void DealDamageTask::Execute(Unit* defender, Unit* attacker, int damageAmount, bool isPiercing,
                             DamageType damageType, bool processDeath)
{
    if (defender == nullptr)
    {
        return;
    }
    const bool pierces = isPiercing || (attacker != nullptr && attacker->HasPiercingAttack());
    const auto taken = BattleCalculator::CalculateActualDamageTaken(
        *defender, attacker, damageAmount, pierces, damageType);
    // The unit applies its own armour, so it gets what is left before armour.
    defender->TakeDamage(taken.postBlockDamage, pierces);
    CombatTextPresenter::Get().ShowNumber(*defender, CombatTextPresenter::Kind::Damage,
                                          "-" + std::to_string(taken.finalDamage), std::nullopt);
    if (taken.finalDamage == 0 && defender->BlockAmount() >= damageAmount)
    {
        defender->OnAttackBlocked();
    }
    if (processDeath && defender->CurrentHp() == 0)
    {
        defender->OnDeath();
    }
}

int DealDamageTask::CalculateDamageDealtAfterBuffs(const Unit& unit, int damage)
{
    const auto buffs = unit.SafeBuffList();
    for (const auto& buff : buffs)
    {
        damage = SafeMath::Add(damage, buff->FlatDamageDealt());
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
    {
        // Whoever strikes, the monster's weakness counts.
        for (const auto& buff : dungeon->Battle->Monster->SafeBuffList())
        {
            damage = SafeMath::Add(damage, buff->FlatDamageForOpponent());
        }
    }
    float factor = 1.0f;
    for (const auto& buff : buffs)
    {
        factor -= buff->DealLessDamageMultiplier();
        factor += buff->DamageMultiplier();
    }
    return SafeMath::Truncate(std::max(0.0f, factor) * static_cast<float>(damage));
}

} // namespace game
