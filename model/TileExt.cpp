#include "model/TileExt.h"

#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "model/Unit.h"

#include <utility>
#include <vector>

namespace game
{
namespace
{

TileExt::ViewMaker& InstalledViewMaker()
{
    static TileExt::ViewMaker maker;
    return maker;
}

// Written under the declared type Tile, so the record names the tile's own class.
std::shared_ptr<Tile> CopyThroughSaveFormat(const Tile& source)
{
    // Writing does not change the tile; the mapping just has one signature for both ways. The
    // pointer owns nothing: it only gives the writer the shared object's identity.
    std::shared_ptr<Tile> written(std::shared_ptr<Tile>(), const_cast<Tile*>(&source));
    engine::JsonWriter writer;
    engine::JsonTree tree = writer.Encode(written);
    writer.Finish(tree);
    const engine::JsonValue record = tree;
    std::shared_ptr<Tile> copy;
    engine::FromJsonValue(record, copy);
    return copy;
}

} // namespace

void TileExt::SetViewMaker(ViewMaker maker)
{
    InstalledViewMaker() = std::move(maker);
}

std::shared_ptr<Tile> TileExt::Clone(const Tile* tile)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    std::shared_ptr<Tile> copy = CopyThroughSaveFormat(*tile);
    if (copy == nullptr)
    {
        engine::Log::Error(FALLBACK_MESSAGE);
        copy = Catalogue::Get().TileById(tile->Id, tile->Provider);
        if (copy == nullptr)
        {
            return nullptr;
        }
    }
    copy->Provider = tile->Provider;
    for (const auto& effect : copy->EffectsReadOnly())
    {
        effect->SetTile(copy.get());
    }
    if (tile->GetView() != nullptr && InstalledViewMaker())
    {
        InstalledViewMaker()(*tile, *copy);
    }
    if (Ability* ability = copy->AsAbility())
    {
        ability->IsAcquired = false;
    }
    // A minion's buffs act for it as a monster's do for the monster.
    if (Unit* unit = copy->AsUnit())
    {
        for (const auto& buff : unit->SafeBuffList())
        {
            buff->Attach(unit);
        }
    }
    copy->IsSpawned = false;
    for (const auto& effect : std::vector(copy->EffectsReadOnly()))
    {
        effect->OnClone();
    }
    return copy;
}

} // namespace game
