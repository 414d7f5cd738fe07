#include "effects/items/weapons/CaptainsCutlass.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "tasks/AddCoinsTask.h"

#include <memory>
#include <vector>

namespace game
{

CaptainsCutlass::CaptainsCutlass() = default;

CaptainsCutlass::~CaptainsCutlass() = default;

void CaptainsCutlass::OnThisTileAcquired()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const game::Tile* cutlass = GetTile();
    if (cutlass == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    // The cutlass's own cell is where its row and column cross, so no monster is in both.
    std::vector<std::shared_ptr<game::Tile>> robbed;
    for (const auto& line :
         {dungeon->Board->TilesInRow(cutlass), dungeon->Board->TilesInColumn(cutlass)})
    {
        for (const auto& tile : line)
        {
            if (tile != nullptr && tile.get() != cutlass && tile->AsMonster() != nullptr)
            {
                robbed.push_back(tile);
            }
        }
    }
    for (const auto& monster : robbed)
    {
        ActionViews::Get().ShowSpinningSprites(*monster, 1, "");
    }
    if (!robbed.empty())
    {
        AddCoinsTask::Execute(static_cast<int>(robbed.size()), dungeon, true);
    }
}

} // namespace game
