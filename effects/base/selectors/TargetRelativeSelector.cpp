#include "effects/base/selectors/TargetRelativeSelector.h"

#include "effects/base/EffectContext.h"
#include "model/Tile.h"

namespace game
{

TargetRelativeSelector::TargetRelativeSelector() = default;

TargetRelativeSelector::~TargetRelativeSelector() = default;

bool TargetRelativeSelector::Apply(game::Tile* target)
{
    _target = KeepAlive(target);
    return true;
}

} // namespace game
