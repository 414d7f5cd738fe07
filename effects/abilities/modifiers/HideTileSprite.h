#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Items and abilities keep their names and texts hidden until they are acquired.
class HideTileSprite final : public Effect
{
public:
    HideTileSprite();
    ~HideTileSprite() override;

    // A tile still on the board or in the dungeon deck; a tombstone never is.
    static bool IsTileUnidentified(const Tile* tile);
    std::string GetTileName(Tile* tile) const override;
    std::string GetTileDescription(Tile* tile) const override;
    // An unidentified item or ability shows the hidden picture and none of its numbers.
    void ModifyTileView(View* view) override;
};

} // namespace game
