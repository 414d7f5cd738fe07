#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

class Tile;

// When its monster dies, the monster's board cell receives the generator's tile instead of being
// emptied. The tag lets other code find its own instance among a monster's effects.
class ReplaceDeadMonsterWithTile final : public Effect
{
public:
    using TileGenerator = IProvidesValue<std::shared_ptr<Tile>>;

    ReplaceDeadMonsterWithTile();
    explicit ReplaceDeadMonsterWithTile(std::shared_ptr<TileGenerator> tileGenerator);
    ~ReplaceDeadMonsterWithTile() override;

    void Describe(engine::ObjectMapper& mapper);
    ReplaceDeadMonsterWithTile& SetTag(std::string tag);
    const std::string& Tag() const { return _tag; }
    // The generator's current tile, or none.
    std::shared_ptr<Tile> CreateTileInPlaceOfDeadMonster(Monster* monster) override;

private:
    std::shared_ptr<TileGenerator> _tileGenerator;
    std::string _tag;
};

} // namespace game
