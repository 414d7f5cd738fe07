#include "effects/items/minions/MinionUseOnly.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/minions/MinionSupport.h"
#include "model/Belt.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "text/strings/Errors.h"

#include <algorithm>

namespace game
{
namespace
{

void DeselectIfSelected(game::Tile* tile)
{
    Belt* belt = minions::HeroBeltOf(tile);
    if (tile != nullptr && belt != nullptr && belt->IsTileSelected(tile))
    {
        actions::Deselect(tile, belt);
    }
}

} // namespace

MinionUseOnly::MinionUseOnly() = default;

MinionUseOnly::~MinionUseOnly() = default;

bool MinionUseOnly::IsIt(const game::Tile* tile)
{
    if (tile == nullptr)
    {
        return false;
    }
    const auto& effects = tile->EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect)
                       { return dynamic_cast<const MinionUseOnly*>(effect.get()) != nullptr; });
}

bool MinionUseOnly::CanThisTileActivate(game::Tile* tile) const
{
    const game::Tile* own = tile != nullptr ? tile : GetTile();
    if (own == nullptr || ProviderBattle(own->Provider) == nullptr)
    {
        return true;
    }
    return minions::ActiveMinion() != nullptr;
}

std::string MinionUseOnly::GetCantActivateReason() const
{
    return StringResource::Errors::THIS_TILE_IS_MINION_ONLY;
}

void MinionUseOnly::OnBattleBegin()
{
    if (minions::ActiveMinion() == nullptr)
    {
        DeselectIfSelected(GetTile());
    }
}

void MinionUseOnly::OnTileEquipped(game::Tile* tile, bool /*isSelected*/)
{
    if (tile == nullptr || tile->AsMinion() == nullptr)
    {
        return;
    }
    actions::SyncTileView(GetTile());
    if (!minions::HasSelectedMinion(minions::HeroBeltOf(GetTile())))
    {
        DeselectIfSelected(GetTile());
    }
}

void MinionUseOnly::OnActiveHeroSwitched()
{
    actions::SyncTileView(GetTile());
}

} // namespace game
