#include "tasks/DealDamageTask.h"

#include "model/BattleState.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Unit.h"
#include "rules/BattleCalculator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game
{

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
    defender->TakeDamage(taken.postBlockDamage, pierces);
    // TODO: "-" and the final damage rise as combat text over the defender once the HUD exists.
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
    std::int64_t total = damage;
    double factor = 1.0;
    for (const auto& buff : unit.SafeBuffList())
    {
        total += buff->FlatDamageDealt();
        factor += static_cast<double>(buff->DamageMultiplier()) - buff->DealLessDamageMultiplier();
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
    {
        for (const auto& buff : dungeon->Battle->Monster->SafeBuffList())
        {
            total += buff->FlatDamageForOpponent();
        }
    }
    const double dealt = static_cast<double>(total) * std::max(0.0, factor);
    return static_cast<int>(std::clamp(dealt, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace game
