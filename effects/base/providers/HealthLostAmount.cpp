#include "effects/base/providers/HealthLostAmount.h"

#include "core/GlobalProvider.h"
#include "effects/abilities/GlobalStatListener.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

#include <algorithm>
#include <set>
#include <string>

namespace game
{

ValueProvider::HealthLostAmount::HealthLostAmount() = default;

ValueProvider::HealthLostAmount::HealthLostAmount(game::Tile* attachedTile)
    : _attachedTile(attachedTile)
{
}

ValueProvider::HealthLostAmount::~HealthLostAmount() = default;

int ValueProvider::HealthLostAmount::Value() const
{
    const Provider* provider = _attachedTile != nullptr && _attachedTile->Provider != nullptr
                                   ? _attachedTile->Provider
                                   : &GlobalProvider::Provider();
    const GlobalStatListener* listener = DungeonUtil::GlobalStatListener(provider);
    return listener != nullptr ? listener->HealthLost : 0;
}

} // namespace game
