/*
 * Only the destructor is defined here; the rest is inline.
 */
#include "effects/engine/TargetedEffect.h"

namespace game
{

TargetedEffect::~TargetedEffect() = default;

} // namespace game
