#include "effects/base/composites/MakeCopy.h"

#include "model/Tile.h"
#include "model/TileExt.h"

#include <utility>

namespace game
{

MakeCopy::MakeCopy() = default;

MakeCopy::MakeCopy(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

MakeCopy::~MakeCopy() = default;

bool MakeCopy::Apply(game::Tile* target)
{
    if (OnTriggerEffect == nullptr)
    {
        return false;
    }
    const std::shared_ptr<game::Tile> copy = TileExt::Clone(target);
    if (copy == nullptr)
    {
        return true;
    }
    copy->IsSpawned = true;
    Fire(copy.get());
    return true;
}

} // namespace game
