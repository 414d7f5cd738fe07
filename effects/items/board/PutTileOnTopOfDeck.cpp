#include "effects/items/board/PutTileOnTopOfDeck.h"

#include "core/GlobalProvider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BoardActionViews.h"
#include "rules/TileUtil.h"

#include <utility>

namespace game
{

PutTileOnTopOfDeck::PutTileOnTopOfDeck() = default;

PutTileOnTopOfDeck::PutTileOnTopOfDeck(std::string tileName) : _tileName(std::move(tileName)) {}

PutTileOnTopOfDeck::~PutTileOnTopOfDeck() = default;

void PutTileOnTopOfDeck::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_tileName", _tileName);
}

void PutTileOnTopOfDeck::Apply()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    auto tile = Catalogue::Get().TileById(_tileName, &GlobalProvider::Provider());
    if (tile == nullptr)
    {
        return;
    }
    dungeon->DungeonDeck.InsertCard(0, std::move(tile));
    BoardActionViews& views = BoardActionViews::Get();
    views.SyncDeckRemaining();
    views.UpdateNextTileView();
}

bool PutTileOnTopOfDeck::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    if (const Monster* monster = target->AsMonster();
        monster != nullptr && monster->CurrentHp() <= 0)
    {
        return false;
    }
    TileUtil::PutCardBackIntoDeckWithAnimation(KeepAlive(target), 0);
    return true;
}

} // namespace game
