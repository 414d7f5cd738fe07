#include "effects/abilities/modifiers/AcquireTile.h"

#include "core/Timeline.h"
#include "model/Tile.h"
#include "tasks/AddTileToBeltTask.h"

#include <memory>

namespace game
{

AcquireTile::AcquireTile() = default;

AcquireTile::~AcquireTile() = default;

bool AcquireTile::Apply(Tile* tile)
{
    if (tile == nullptr)
    {
        return false;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<AddTileToBeltTask>(tile->shared_from_this(), true, false));
    return true;
}

} // namespace game
