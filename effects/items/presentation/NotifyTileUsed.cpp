#include "effects/items/presentation/NotifyTileUsed.h"

#include "presenters/ActionViews.h"

namespace game
{

NotifyTileUsed::NotifyTileUsed() = default;

NotifyTileUsed::~NotifyTileUsed() = default;

void NotifyTileUsed::Apply()
{
    Effect::NotifyTileUsed(GetTile());
}

} // namespace game
