#include "effects/items/minions/ApplySummonMinion.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/items/ActionSupport.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <utility>

namespace game
{

ApplySummonMinion::ApplySummonMinion() = default;

ApplySummonMinion::ApplySummonMinion(std::string minionId) : MinionId(std::move(minionId)) {}

ApplySummonMinion::~ApplySummonMinion() = default;

void ApplySummonMinion::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("MinionId", MinionId);
}

void ApplySummonMinion::Apply()
{
    const Hero* hero = actions::DungeonHero();
    if (DungeonUtil::IsCurrentDungeonCompleted() || hero == nullptr || hero->CurrentHp() <= 0)
    {
        return;
    }
    game::Tile* tile = GetTile();
    const std::shared_ptr<game::Tile> made =
        TileUtil::CreateTileWithView(MinionId, tile != nullptr ? tile->Provider : nullptr);
    Minion* minion = made != nullptr ? made->AsMinion() : nullptr;
    if (minion == nullptr)
    {
        engine::Log::Error("ApplySummonMinion: " + MinionId + " is not a minion");
        return;
    }
    Apply(std::shared_ptr<Minion>(made, minion));
}

void ApplySummonMinion::Apply(const std::shared_ptr<Minion>& minion)
{
    if (minion == nullptr)
    {
        return;
    }
    game::Tile* source = GetTile();
    minion->IsSpawned = true;
    minion->OriginalSource = source != nullptr ? source->shared_from_this() : nullptr;
    Timeline& timeline = Timeline::Instance();
    const std::shared_ptr<game::Tile> asTile(minion, static_cast<game::Tile*>(minion.get()));
    timeline.QueueAction(std::make_shared<AddTileToBeltTask>(asTile, true, true));
    const std::weak_ptr<game::Tile> weakSource =
        source != nullptr ? source->weak_from_this() : std::weak_ptr<game::Tile>();
    auto announce = std::make_shared<ActionTask>(
        [minion, weakSource]
        {
            const auto held = weakSource.lock();
            Effect::NotifyMinionSummoned(minion.get(), held.get());
        });
    timeline.QueueAction(std::move(announce));
}

} // namespace game
