#include "effects/abilities/dungeons/ConjureTileIntoDeckQuietly.h"

#include "core/GlobalProvider.h"
#include "effects/base/providers/IProvidesValue.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

ConjureTileIntoDeckQuietly::ConjureTileIntoDeckQuietly() = default;

ConjureTileIntoDeckQuietly::ConjureTileIntoDeckQuietly(std::string tileIdToSpawn, int quantity)
    : TileIdToSpawn(std::move(tileIdToSpawn)), Quantity(quantity)
{
}

ConjureTileIntoDeckQuietly::ConjureTileIntoDeckQuietly(TileProviderPtr tileProvider, int quantity)
    : Quantity(quantity), TileProvider(std::move(tileProvider))
{
}

ConjureTileIntoDeckQuietly::~ConjureTileIntoDeckQuietly() = default;

void ConjureTileIntoDeckQuietly::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TileIdToSpawn", TileIdToSpawn);
    mapper.Field("Quantity", Quantity);
    mapper.Field("TileProvider", TileProvider);
}

void ConjureTileIntoDeckQuietly::Apply()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (dungeon == nullptr || meta == nullptr)
    {
        return;
    }
    const game::Tile* own = GetTile();
    Provider* provider =
        own != nullptr && own->Provider != nullptr ? own->Provider : &GlobalProvider::Provider();
    for (int i = 0; i < Quantity; ++i)
    {
        std::shared_ptr<game::Tile> tile =
            TileProvider != nullptr ? TileProvider->Value() : nullptr;
        if (tile == nullptr && !TileIdToSpawn.empty())
        {
            tile = Catalogue::Get().TileById(TileIdToSpawn, provider);
        }
        if (tile != nullptr)
        {
            dungeon->DungeonDeck.InsertRandomly(std::move(tile), &meta->Rng);
        }
    }
}

} // namespace game
