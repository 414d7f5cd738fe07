#include "rules/BattleCalculator.h"

#include "model/Buff.h"
#include "model/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game
{
namespace
{

int Saturate(double value)
{
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

BattleCalculator::DamageTaken
BattleCalculator::CalculateActualDamageTaken(const Unit& defender, const Unit* attacker, int damage,
                                             bool isPiercing, DamageType type)
{
    std::int64_t flat = damage;
    double multiplier = 1.0;
    for (const auto& buff : defender.SafeBuffList())
    {
        flat += buff->FlatDamageTaken();
        multiplier += buff->TakeDamageMultiplier();
    }
    const int adjusted = Saturate(static_cast<double>(flat) * std::max(0.0, multiplier));
    const int block = static_cast<int>(std::ceil(static_cast<double>(defender.BlockAmount())));
    const bool attackerPierces = attacker != nullptr && attacker->HasPiercingAttack();

    int postBlock = adjusted;
    const bool blockApplies =
        !isPiercing || (attacker != nullptr && !attackerPierces && type != DamageType::Poison &&
                        type != DamageType::Thorns);
    if (blockApplies)
    {
        postBlock = std::max(0, Saturate(static_cast<double>(adjusted) - block));
    }

    int final = postBlock;
    if (attacker != nullptr && !attackerPierces && type != DamageType::Poison)
    {
        final = std::max(0, Saturate(static_cast<double>(postBlock) - defender.GetArmor()));
    }
    return {final, postBlock};
}

} // namespace game
