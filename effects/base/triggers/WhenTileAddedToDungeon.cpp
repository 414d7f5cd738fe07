#include "effects/base/triggers/WhenTileAddedToDungeon.h"

#include <utility>

namespace game
{

WhenTileAddedToDungeon::WhenTileAddedToDungeon() = default;

WhenTileAddedToDungeon::WhenTileAddedToDungeon(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTileAddedToDungeon::~WhenTileAddedToDungeon() = default;

void WhenTileAddedToDungeon::OnAddedToDungeon(game::Tile* tile)
{
    Fire(tile);
}

void WhenTileAddedToDungeon::OnTileReplacedInRow(game::Tile* /*oldTile*/, game::Tile* newTile)
{
    OnAddedToDungeon(newTile);
}

} // namespace game
