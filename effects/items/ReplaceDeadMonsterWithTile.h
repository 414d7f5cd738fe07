#pragma once

#include "effects/engine/Effect.h"

#include <functional>
#include <memory>
#include <string>

namespace game
{

class Tile;

// When its monster dies, the monster's board cell receives the provider's tile instead of being
// emptied.
class ReplaceDeadMonsterWithTile final : public Effect
{
public:
    using TileProvider = std::function<std::shared_ptr<Tile>()>;

    ReplaceDeadMonsterWithTile();
    explicit ReplaceDeadMonsterWithTile(TileProvider provider);

    ReplaceDeadMonsterWithTile& SetTag(std::string tag);
    const std::string& Tag() const { return _tag; }
    // The tile to put in the dead monster's place, or none.
    std::shared_ptr<Tile> ReplacementTile() const;

private:
    TileProvider _provider;
    std::string _tag;
};

} // namespace game
