#include "effects/abilities/strikes/Stab.h"

#include "core/Timeline.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Stab::Stab() = default;

Stab::~Stab() = default;

void Stab::OnThisTileAcquired()
{
    const game::Tile* tile = GetTile();
    if (tile == nullptr || tile->IsSpawned)
    {
        return;
    }
    std::shared_ptr<game::Tile> copy = TileUtil::AddViewToTile(tile->Copy());
    if (copy == nullptr)
    {
        return;
    }
    copy->IsSpawned = true;
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(copy, true, true));
}

std::string Stab::Description() const
{
    int damage = BASE_DAMAGE;
    if (const game::Tile* tile = GetTile())
    {
        for (const auto& effect : tile->EffectsReadOnly())
        {
            if (const int dealt = effect->GetDirectDamage(nullptr); dealt > 0)
            {
                damage = dealt;
                break;
            }
        }
    }
    return StringResource::Format(StringResource::Abilities::STAB_DESCRIPTION, damage);
}

} // namespace game
