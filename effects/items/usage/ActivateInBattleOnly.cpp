#include "effects/items/usage/ActivateInBattleOnly.h"

#include "effects/items/ActionSupport.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "text/strings/Errors.h"

namespace game
{

ActivateInBattleOnly::ActivateInBattleOnly() = default;

ActivateInBattleOnly::~ActivateInBattleOnly() = default;

bool ActivateInBattleOnly::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr;
}

std::string ActivateInBattleOnly::GetCantActivateReason() const
{
    return StringResource::Errors::TILE_IN_BATTLE_ONLY;
}

void ActivateInBattleOnly::OnBattleEnd()
{
    actions::Deselect(GetTile(), actions::BeltFor(GetTile()));
}

} // namespace game
