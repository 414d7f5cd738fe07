#include "rules/ExhaustedItemManager.h"

#include <algorithm>
#include <utility>

namespace game
{

ExhaustedItemManager& ExhaustedItemManager::Instance()
{
    static ExhaustedItemManager instance;
    return instance;
}

bool ExhaustedItemManager::Contains(const Tile* tile) const
{
    return std::any_of(_exhaustedTiles.begin(), _exhaustedTiles.end(),
                       [tile](const auto& exhausted) { return exhausted.get() == tile; });
}

void ExhaustedItemManager::NotifyTileExhausted(std::shared_ptr<Tile> tile)
{
    _exhaustedTiles.push_back(std::move(tile));
}

} // namespace game
