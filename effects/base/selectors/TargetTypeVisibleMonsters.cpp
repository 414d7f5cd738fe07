#include "effects/base/selectors/TargetTypeVisibleMonsters.h"

namespace game
{

TargetTypeVisibleMonsters::TargetTypeVisibleMonsters() = default;

TargetTypeVisibleMonsters::~TargetTypeVisibleMonsters() = default;

} // namespace game
