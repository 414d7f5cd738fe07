/*
 * Reports its own tile as used when applied.
 */
#include "effects/items/NotifyTileUsed.h"

#include "effects/items/ActionViews.h"

namespace game
{

NotifyTileUsed::NotifyTileUsed() = default;

NotifyTileUsed::~NotifyTileUsed() = default;

void NotifyTileUsed::Apply()
{
    // The Effect:: prefix is needed: inside this class the bare name means the class itself, not
    // the base method.
    Effect::NotifyTileUsed(GetTile());
}

} // namespace game
