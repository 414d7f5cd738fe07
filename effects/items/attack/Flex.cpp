#include "effects/items/attack/Flex.h"

#include "effects/items/attack/IncreaseBaseAttack.h"

namespace game
{

Flex::Flex() = default;

Flex::~Flex() = default;

void Flex::Apply()
{
    IncreaseBaseAttack::Execute();
}

} // namespace game
