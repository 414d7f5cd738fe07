#include "effects/items/armor/MysticEyepatch.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

MysticEyepatch::MysticEyepatch()
{
    // The callback lives inside this effect, which cannot be copied, so it never outlives it.
    OnTileSpawnedAction = [this](game::Tile* spawned)
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (spawned == nullptr || spawned != GetTile() || dungeon == nullptr ||
            dungeon->Board == nullptr)
        {
            return;
        }
        int reduced = 0;
        for (const auto& tile : dungeon->Board->TilesInColumn(spawned))
        {
            if (tile != nullptr && tile->AsAbility() != nullptr)
            {
                tile->AddEffect(std::make_shared<CostReduction>(COST_REDUCTION));
                actions::SyncTileView(tile.get());
                ActionViews::Get().ShowPingOnCost(*tile);
                ++reduced;
            }
        }
        if (reduced > 0)
        {
            ActionViews::Get().PlaySound(Sounds::BUFF_COST_REDUCED);
        }
    };
}

MysticEyepatch::~MysticEyepatch() = default;

} // namespace game
