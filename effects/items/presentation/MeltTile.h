#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// A ghost of a tile shrinking away over its own tile's card: the given tile, or a fresh tile
// of the id.
class MeltTile final : public Effect, public IRequiresTarget
{
public:
    MeltTile();
    explicit MeltTile(std::string tileId);
    ~MeltTile() override;

    void Describe(engine::ObjectMapper& mapper);
    // The seconds before the shrinking starts; answers this effect.
    std::shared_ptr<MeltTile> WithDelay(float delay);
    // The tile to melt in place of a fresh one of the id; a view of the moment, not saved.
    void SetTarget(std::shared_ptr<game::Tile> target) { _target = std::move(target); }
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    std::string _targetTileId;
    float _delay = 0.0f;
    std::shared_ptr<game::Tile> _target;
};

} // namespace game
