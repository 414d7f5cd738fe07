#include "effects/items/companion/ReviveCompanion.h"

#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Companion.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <utility>
#include <vector>

namespace game
{
namespace
{

void BindTo(game::Tile& tile, Provider* provider)
{
    tile.Provider = provider;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        effect->SetTile(&tile);
    }
}

} // namespace

ReviveCompanion::ReviveCompanion() = default;

ReviveCompanion::ReviveCompanion(std::shared_ptr<Companion> companion)
    : _companion(std::move(companion))
{
}

ReviveCompanion::~ReviveCompanion() = default;

void ReviveCompanion::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_companion", _companion);
}

Companion* ReviveCompanion::TheCompanion() const
{
    return minions::AsCompanion(_companion.get());
}

void ReviveCompanion::Apply()
{
    Companion* companion = TheCompanion();
    if (companion == nullptr)
    {
        return;
    }
    Provider* provider = GetTile() != nullptr ? GetTile()->Provider : companion->Provider;
    BindTo(*companion, provider);
    for (const auto& tile : companion->OwnBelt().SafeNonNullTiles())
    {
        BindTo(*tile, provider);
    }
    for (const auto& buff : companion->SafeBuffList())
    {
        companion->RemoveBuff(buff.get());
    }
    if (companion->Hp != nullptr)
    {
        companion->Hp->SetToMax();
    }
}

void ReviveCompanion::OnExhausted()
{
    if (TheCompanion() == nullptr)
    {
        return;
    }
    const std::shared_ptr<game::Tile> companion = _companion;
    Timeline::Instance().QueueAction(
        [companion]
        {
            TileUtil::AddViewToTile(companion);
            AddTileToBeltTask::Execute(companion, true, false, nullptr);
        });
}

} // namespace game
