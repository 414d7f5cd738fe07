#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to every tile that enters the dungeon, a replacement tile included.
class WhenTileAddedToDungeon final : public TriggerEffect
{
public:
    WhenTileAddedToDungeon();
    explicit WhenTileAddedToDungeon(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTileAddedToDungeon() override;

    void OnAddedToDungeon(game::Tile* tile) override;
    void OnTileReplacedInRow(game::Tile* oldTile, game::Tile* newTile) override;
};

} // namespace game
