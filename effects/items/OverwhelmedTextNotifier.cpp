/*
 * Only construction and destruction are defined here, both defaulted.
 */
#include "effects/items/OverwhelmedTextNotifier.h"

namespace game
{

OverwhelmedTextNotifier::OverwhelmedTextNotifier() = default;

OverwhelmedTextNotifier::~OverwhelmedTextNotifier() = default;

} // namespace game
