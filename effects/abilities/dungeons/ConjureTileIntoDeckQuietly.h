#pragma once

#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

template <class T> class IProvidesValue;

// Hides tiles in the dungeon deck at random places (never on top) with the run's generator,
// without a sound or an animation: the player does not see them arrive. The tiles come from the
// provider when it answers one, else they are built by id through this effect's tile's provider.
class ConjureTileIntoDeckQuietly final : public Effect
{
public:
    using TileProviderPtr = std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>>;

    ConjureTileIntoDeckQuietly();
    ConjureTileIntoDeckQuietly(std::string tileIdToSpawn, int quantity);
    ConjureTileIntoDeckQuietly(TileProviderPtr tileProvider, int quantity);
    ~ConjureTileIntoDeckQuietly() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::string TileIdToSpawn;
    int Quantity = 0;
    TileProviderPtr TileProvider;
};

} // namespace game
