#include "effects/items/belt/PutTileInHand.h"

#include "core/Timeline.h"
#include "effects/base/providers/StringLiteral.h"
#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

bool IsBeltLocked(const Belt& belt)
{
    int locked = 0;
    for (const auto& tile : belt.Tiles)
    {
        locked += tile != nullptr && !tile->IsReplaceable ? 1 : 0;
    }
    return locked == Belt::SLOT_COUNT;
}

} // namespace

PutTileInHand::PutTileInHand() = default;

PutTileInHand::PutTileInHand(std::string tileId)
    : _value(std::make_shared<StringLiteral>(std::move(tileId)))
{
}

PutTileInHand::PutTileInHand(std::shared_ptr<IProvidesValue<std::string>> value)
    : _value(std::move(value))
{
}

PutTileInHand::~PutTileInHand() = default;

void PutTileInHand::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_value", _value);
}

void PutTileInHand::Apply()
{
    DungeonState* dungeon = boardactions::DungeonOf(GetTile());
    if (dungeon == nullptr || _value == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        return;
    }
    if (dungeon->Hero == nullptr || dungeon->Hero->CurrentHp() <= 0)
    {
        return;
    }
    if (dungeon->Belt != nullptr && IsBeltLocked(*dungeon->Belt))
    {
        return;
    }
    // A random provider whose draw came back empty answers no id: nothing to give.
    const std::string id = _value->Value();
    if (id.empty())
    {
        return;
    }
    auto tile = Catalogue::Get().TileById(id, &boardactions::ContextOf(GetTile()));
    if (tile == nullptr)
    {
        return;
    }
    tile->IsSpawned = true;
    Timeline::Instance().QueueAction(
        std::make_shared<AddTileToBeltTask>(TileUtil::AddViewToTile(tile), true, true));
}

} // namespace game
