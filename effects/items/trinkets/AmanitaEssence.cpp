#include "effects/items/trinkets/AmanitaEssence.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

AmanitaEssence::AmanitaEssence() = default;

AmanitaEssence::~AmanitaEssence() = default;

Effect::TileList AmanitaEssence::ValidTargets() const
{
    TileList targets;
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return targets;
    }
    for (const auto& tile : dungeon->Board->AllAbilities())
    {
        if (tile->AsAbility()->GetAdjustedGoldCost() > 0)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool AmanitaEssence::Apply(game::Tile* target)
{
    if (target == nullptr || target->AsAbility() == nullptr)
    {
        return false;
    }
    target->AddEffect(std::make_shared<CostReduction>(COST_REDUCTION));
    actions::SyncTileView(target);
    ActionViews::Get().ShowPingOnCost(*target);
    return true;
}

} // namespace game
