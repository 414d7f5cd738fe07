/*
 * Applying it runs IncreaseBaseAttack::Execute and nothing else, passing no amount.
 */
#include "effects/items/Flex.h"

#include "effects/items/IncreaseBaseAttack.h"

namespace game
{

Flex::Flex() = default;

Flex::~Flex() = default;

void Flex::Apply()
{
    IncreaseBaseAttack::Execute();
}

} // namespace game
