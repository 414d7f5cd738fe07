#include "effects/items/armor/MinersHat.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/ActionViews.h"
#include "tasks/AddCoinsTask.h"

namespace game
{
namespace
{

constexpr int GOLD_PER_PARRY = 1;

} // namespace

MinersHat::MinersHat()
{
    OnParryAction = [this]
    {
        const Belt* belt = actions::DungeonBelt();
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (belt == nullptr || dungeon == nullptr || !belt->IsTileSelected(GetTile()))
        {
            return;
        }
        ActionViews::Get().PlaySound(Sounds::IMPACT_GET_COIN);
        AddCoinsTask::Execute(GOLD_PER_PARRY, dungeon, false);
    };
}

MinersHat::~MinersHat() = default;

} // namespace game
