#include "effects/abilities/EncyclopediaListener.h"

#include "model/Tile.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

namespace game
{

EncyclopediaListener::EncyclopediaListener()
{
    TileAddedToDungeon = [](game::Tile* tile) { MarkSeen(tile); };
    TileAcquiredAction = [](game::Tile* tile) { MarkSeen(tile); };
}

EncyclopediaListener::~EncyclopediaListener() = default;

void EncyclopediaListener::MarkSeen(const Tile* tile)
{
    if (tile == nullptr || !Storage::HasInstance() || Storage::Instance().ActiveSave == nullptr)
    {
        return;
    }
    Storage::Instance().ActiveSave->EncyclopediaSeenCards[tile->Id] = true;
}

} // namespace game
