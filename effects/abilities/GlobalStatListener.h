#pragma once

#include "model/Effect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{

// The dungeon's statistics: what the hero lost and discarded, what was acquired, and which
// monsters received which buffs, for the dungeon being played; and, when the dungeon is
// completed, its leftover gold added to the run's total. One of the dungeon-wide effects, made
// new for every dungeon, so every number here is per dungeon.
class GlobalStatListener final : public Effect
{
public:
    GlobalStatListener();
    ~GlobalStatListener() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnDamageTaken(int amount) override;
    void OnTileDiscarded(game::Tile* tile) override;

    // The monster Guids recorded for the buff id, one per application; empty when none.
    std::vector<std::string> BuffAppliedToMonsters(const std::string& buffId) const;
    void RecordBuffAppliedToMonster(const std::string& buffId, const std::string& monsterGuid);

    int HealthLost = 0;
    int TilesDiscarded = 0;
    std::vector<std::shared_ptr<Tile>> DiscardedTileList;
    std::vector<std::shared_ptr<Tile>> AcquiredTileList;
    // For each buff id, the Guid of the monster it was put on, once per application.
    std::map<std::string, std::vector<std::string>> BuffToGuidsMap;
};

} // namespace game
