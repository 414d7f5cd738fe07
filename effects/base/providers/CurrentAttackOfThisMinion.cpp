#include "effects/base/providers/CurrentAttackOfThisMinion.h"

#include "core/Stat.h"
#include "model/Minion.h"

namespace game
{

ValueProvider::CurrentAttackOfThisMinion::CurrentAttackOfThisMinion() = default;

ValueProvider::CurrentAttackOfThisMinion::CurrentAttackOfThisMinion(game::Minion* minion)
    : Minion(minion)
{
}

ValueProvider::CurrentAttackOfThisMinion::~CurrentAttackOfThisMinion() = default;

int ValueProvider::CurrentAttackOfThisMinion::Value() const
{
    return Minion != nullptr ? Minion->Attack : 0;
}

} // namespace game
