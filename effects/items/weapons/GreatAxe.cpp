#include "effects/items/weapons/GreatAxe.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <algorithm>

namespace game
{

GreatAxe::GreatAxe() = default;

GreatAxe::~GreatAxe() = default;

void GreatAxe::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("COST_ADJUSTMENT_ON_KILL", COST_ADJUSTMENT_ON_KILL);
    mapper.Field("_costAdjustment", _costAdjustment);
}

void GreatAxe::OnMonsterDeath(Monster* /*monster*/)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    game::Tile* axe = GetTile();
    if (axe == nullptr || dungeon == nullptr || dungeon->Board == nullptr ||
        dungeon->Board->IndexOfTile(axe) == -1)
    {
        return;
    }
    _costAdjustment += COST_ADJUSTMENT_ON_KILL;
    actions::SyncTileView(axe);
    ActionViews::Get().PlaySound(Sounds::BUFF_COST_REDUCED);
    ActionViews::Get().ShowFxOnTile(*axe, EffectsAssets::UPGRADE);
}

int GreatAxe::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    if (tileToCheck == nullptr || tileToCheck != GetTile())
    {
        return cost;
    }
    return std::max(0, cost - _costAdjustment);
}

} // namespace game
