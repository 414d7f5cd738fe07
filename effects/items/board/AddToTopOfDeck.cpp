#include "effects/items/board/AddToTopOfDeck.h"

#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardActionViews.h"

#include <utility>

namespace game
{

AddToTopOfDeck::AddToTopOfDeck() = default;

AddToTopOfDeck::AddToTopOfDeck(std::string tileId) : TileId(std::move(tileId)) {}

AddToTopOfDeck::~AddToTopOfDeck() = default;

void AddToTopOfDeck::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TileId", TileId);
}

void AddToTopOfDeck::Apply()
{
    DungeonState* dungeon = boardactions::DungeonOf(GetTile());
    if (dungeon == nullptr)
    {
        return;
    }
    auto tile = Catalogue::Get().TileById(TileId, &boardactions::ContextOf(GetTile()));
    if (tile == nullptr)
    {
        return;
    }
    dungeon->DungeonDeck.InsertCard(0, std::move(tile));
    BoardActionViews::Get().UpdateNextTileView();
}

} // namespace game
