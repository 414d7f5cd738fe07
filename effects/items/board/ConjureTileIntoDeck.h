#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

class TileFilter;

// Conjures copies of a tile into the dungeon deck: each grows out of a magic effect where its
// tile is and is shuffled in below the top card, then every empty cell is refilled. The tile is
// the one of the id, else a random catalogue tile the filter keeps, else the provider's. With a
// delay the copies follow each other a tenth of a second apart in real time. Nothing is conjured
// once the dungeon is over, not even copies already waiting. A target plays no part.
class ConjureTileIntoDeck final : public Effect, public IRequiresTarget
{
public:
    ConjureTileIntoDeck();
    ConjureTileIntoDeck(std::string specificTileId, std::shared_ptr<TileFilter> tileFilter,
                        int quantity, float delay, bool isIndependent, bool isSilent);
    ConjureTileIntoDeck(std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> tileProvider,
                        int quantity, float delay, bool isIndependent);
    ~ConjureTileIntoDeck() override;

    // The conjuring of one further candidate for a slain monster's cell: a fresh tile of the id,
    // one copy after a tenth of a second, independent and not silent. It is what the dead-monster
    // rule installs as its conjuring factory.
    static std::shared_ptr<Effect> ForDeadMonsterCandidate(const std::string& tileId);

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

    std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> TileProvider;

private:
    std::shared_ptr<game::Tile> PickTile() const;

    std::string _specificTileId;
    std::shared_ptr<TileFilter> _tileFilter;
    int _quantity = 1;
    float _delay = 0.0f;
    bool _isIndependent = false;
    bool _isSilent = false;
};

} // namespace game
