#include "effects/abilities/GlobalStatListener.h"

#include "core/RenamedField.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"

namespace game
{
namespace
{

// The statistics keep the tile the event was about, which mostly lives on in the belt, the deck
// or the discard pile. A tile nobody holds any more (used up as the event is told) is kept as a
// catalogue copy under the same Guid, so the counts and the readers of the lists still see it.
std::shared_ptr<Tile> Kept(game::Tile* tile)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    if (auto held = tile->weak_from_this().lock())
    {
        return held;
    }
    auto copy = tile->Copy();
    if (copy != nullptr)
    {
        copy->Guid = tile->Guid;
    }
    return copy;
}

} // namespace

GlobalStatListener::GlobalStatListener()
{
    TileAcquiredAction = [this](game::Tile* tile)
    {
        if (auto kept = Kept(tile))
        {
            AcquiredTileList.push_back(std::move(kept));
        }
    };
    OnBuffAppliedToMonsterAction = [this](Monster* monster, Buff* buff)
    {
        if (monster != nullptr && buff != nullptr)
        {
            RecordBuffAppliedToMonster(buff->Id, monster->Guid);
        }
    };
    OnDungeonCompletedAction = [](SubDungeon* /*subDungeon*/)
    {
        GameState* meta = CurrentRun::Meta();
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (meta != nullptr && dungeon != nullptr)
        {
            meta->totalLeftoverGold += dungeon->Gold;
        }
    };
}

GlobalStatListener::~GlobalStatListener() = default;

void GlobalStatListener::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("HealthLost", HealthLost);
    mapper.Field("TilesDiscarded", TilesDiscarded);
    mapper.Field("DiscardedTileList", DiscardedTileList);
    mapper.Field("AcquiredTileList", AcquiredTileList);
    RenamedField(mapper, "BuffToGuidsMap", "_buffAppliedToMonsters", BuffToGuidsMap);
}

void GlobalStatListener::OnDamageTaken(int amount)
{
    HealthLost += amount;
}

void GlobalStatListener::OnTileDiscarded(game::Tile* tile)
{
    if (auto kept = Kept(tile))
    {
        DiscardedTileList.push_back(std::move(kept));
    }
    TilesDiscarded += 1;
}

std::vector<std::string> GlobalStatListener::BuffAppliedToMonsters(const std::string& buffId) const
{
    const auto found = BuffToGuidsMap.find(buffId);
    return found != BuffToGuidsMap.end() ? found->second : std::vector<std::string>{};
}

void GlobalStatListener::RecordBuffAppliedToMonster(const std::string& buffId,
                                                    const std::string& monsterGuid)
{
    BuffToGuidsMap[buffId].push_back(monsterGuid);
}

} // namespace game
