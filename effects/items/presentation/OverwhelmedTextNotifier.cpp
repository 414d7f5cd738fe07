#include "effects/items/presentation/OverwhelmedTextNotifier.h"

namespace game
{

OverwhelmedTextNotifier::OverwhelmedTextNotifier() = default;

OverwhelmedTextNotifier::~OverwhelmedTextNotifier() = default;

} // namespace game
