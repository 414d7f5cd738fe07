#include "effects/abilities/modifiers/SetStartingDeck.h"

#include "core/Deck.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

SetStartingDeck::SetStartingDeck() = default;

SetStartingDeck::SetStartingDeck(std::vector<std::string> tileIds) : TileIds(std::move(tileIds)) {}

SetStartingDeck::~SetStartingDeck() = default;

void SetStartingDeck::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TileIds", TileIds);
}

void SetStartingDeck::OnBeginRun(Provider* context)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    meta->HeroDeck.Empty();
    for (const std::string& id : TileIds)
    {
        if (auto tile = Catalogue::Get().TileById(id, context))
        {
            meta->HeroDeck.AddCard(std::move(tile));
        }
    }
}

} // namespace game
