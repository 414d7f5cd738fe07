#include "effects/base/providers/CurrentHealthOfThisMinion.h"

#include "core/Stat.h"
#include "model/Minion.h"

namespace game
{

ValueProvider::CurrentHealthOfThisMinion::CurrentHealthOfThisMinion() = default;

ValueProvider::CurrentHealthOfThisMinion::CurrentHealthOfThisMinion(game::Minion* minion)
    : Minion(minion)
{
}

ValueProvider::CurrentHealthOfThisMinion::~CurrentHealthOfThisMinion() = default;

int ValueProvider::CurrentHealthOfThisMinion::Value() const
{
    return Minion != nullptr ? Minion->CurrentHp() : 0;
}

} // namespace game
