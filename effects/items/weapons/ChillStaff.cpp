#include "effects/items/weapons/ChillStaff.h"

#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <memory>

namespace game
{

ChillStaff::ChillStaff() = default;

ChillStaff::~ChillStaff() = default;

void ChillStaff::OnAfterAttackPhase()
{
    const Monster* monster = weapons::BattleMonster();
    Tile* tile = GetTile();
    if (monster == nullptr || monster->CurrentHp() != 0 || !weapons::IsSelected(tile) ||
        DungeonUtil::IsCurrentDungeonCompleted())
    {
        return;
    }
    auto reward = TileUtil::CreateTileWithView(REWARD_TILE_ID, tile->Provider);
    if (reward == nullptr)
    {
        return;
    }
    ActionViews::Get().PlaySound(Sounds::COMBAT_MEDITATE);
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(reward, true, true));
}

} // namespace game
