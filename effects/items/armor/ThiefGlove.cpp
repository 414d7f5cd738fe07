#include "effects/items/armor/ThiefGlove.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/AddCoinsTask.h"

namespace game
{
namespace
{

constexpr int GOLD_FOR_FLEEING = 1;

} // namespace

ThiefGlove::ThiefGlove()
{
    FleeAction = [this]
    {
        Tile* tile = GetTile();
        const Belt* belt = actions::DungeonBelt();
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (tile == nullptr || belt == nullptr || dungeon == nullptr || !belt->IsTileSelected(tile))
        {
            return;
        }
        ActionViews::Get().ShowSpinningSprites(*tile, GOLD_FOR_FLEEING, {});
        AddCoinsTask::Execute(GOLD_FOR_FLEEING, dungeon, true);
    };
}

ThiefGlove::~ThiefGlove() = default;

} // namespace game
