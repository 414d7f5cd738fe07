#include "effects/abilities/creation/Salvage.h"

#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Item.h"
#include "tasks/RemoveTileFromBoardTask.h"

#include <memory>

namespace game
{

Salvage::Salvage() = default;

Salvage::~Salvage() = default;

bool Salvage::Apply(game::Tile* target)
{
    Board* board = abilities::BoardOf(GetTile());
    const int cell = board != nullptr && target != nullptr ? board->IndexOfTile(target) : -1;
    if (cell >= 0)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<RemoveTileFromBoardTask>(cell, board, true, true));
    }
    if (const Belt* belt = abilities::BeltOf(GetTile()))
    {
        for (const auto& tile : belt->SafeNonNullTiles())
        {
            Item* item = tile->AsItem();
            if (item != nullptr && item->Durability != nullptr)
            {
                item->Durability->SetToMax();
                abilities::Sync(tile.get());
            }
        }
    }
    return target != nullptr && target->AsItem() != nullptr;
}

} // namespace game
