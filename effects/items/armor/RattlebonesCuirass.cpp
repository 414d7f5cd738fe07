#include "effects/items/armor/RattlebonesCuirass.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/strings/Errors.h"

namespace game
{

RattlebonesCuirass::RattlebonesCuirass() = default;

RattlebonesCuirass::~RattlebonesCuirass() = default;

void RattlebonesCuirass::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("CanUse", CanUse);
}

void RattlebonesCuirass::OnBattleBegin()
{
    SetCanUse(false);
}

void RattlebonesCuirass::OnMinionDied(Minion* /*minion*/)
{
    SetCanUse(true);
}

void RattlebonesCuirass::OnBattleEnd()
{
    SetCanUse(false);
}

bool RattlebonesCuirass::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return CanUse;
}

std::string RattlebonesCuirass::GetCantActivateReason() const
{
    return StringResource::Errors::MINION_MUST_DIE_TO_USE;
}

void RattlebonesCuirass::SetCanUse(bool value)
{
    CanUse = value;
    if (!value && weapons::IsSelected(GetTile()))
    {
        weapons::Deselect(GetTile());
    }
    actions::SyncTileView(GetTile());
}

} // namespace game
