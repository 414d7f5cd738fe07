#include "effects/abilities/GlobalStatListener.h"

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

// The statistics keep the tile the event was about, which lives on in the belt, the deck or the
// discard pile; an event about a tile nobody holds any more has nothing to keep.
std::shared_ptr<Tile> Held(game::Tile* tile)
{
    return tile != nullptr ? tile->weak_from_this().lock() : nullptr;
}

} // namespace

GlobalStatListener::GlobalStatListener()
{
    TileAcquiredAction = [this](game::Tile* tile)
    {
        if (auto held = Held(tile))
        {
            AcquiredTileList.push_back(std::move(held));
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
    mapper.Field("_buffAppliedToMonsters", _buffAppliedToMonsters);
}

void GlobalStatListener::OnDamageTaken(int amount)
{
    HealthLost += amount;
}

void GlobalStatListener::OnTileDiscarded(game::Tile* tile)
{
    if (auto held = Held(tile))
    {
        DiscardedTileList.push_back(std::move(held));
    }
    TilesDiscarded += 1;
}

std::vector<std::string> GlobalStatListener::BuffAppliedToMonsters(const std::string& buffId) const
{
    const auto found = _buffAppliedToMonsters.find(buffId);
    return found != _buffAppliedToMonsters.end() ? found->second : std::vector<std::string>{};
}

void GlobalStatListener::RecordBuffAppliedToMonster(const std::string& buffId,
                                                    const std::string& monsterGuid)
{
    _buffAppliedToMonsters[buffId].push_back(monsterGuid);
}

} // namespace game
