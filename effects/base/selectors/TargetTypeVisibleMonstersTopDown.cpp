#include "effects/base/selectors/TargetTypeVisibleMonstersTopDown.h"

namespace game
{

TargetTypeVisibleMonstersTopDown::TargetTypeVisibleMonstersTopDown() = default;

TargetTypeVisibleMonstersTopDown::~TargetTypeVisibleMonstersTopDown() = default;

} // namespace game
