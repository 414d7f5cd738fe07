#pragma once

#include "effects/base/Effect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{

// The dungeon's statistics: what the hero lost and discarded, what was acquired, and which
// monsters received which buffs, for the dungeon being played. One of the dungeon-wide effects.
// TODO: the listener fills these from the game's events with the run-wide listeners; until
// then its numbers change only when set.
class GlobalStatListener final : public Effect
{
public:
    GlobalStatListener();
    ~GlobalStatListener() override;

    void Describe(engine::ObjectMapper& mapper);
    // The monster Guids recorded for the buff id, one per application; empty when none.
    std::vector<std::string> BuffAppliedToMonsters(const std::string& buffId) const;
    void RecordBuffAppliedToMonster(const std::string& buffId, const std::string& monsterGuid);

    int HealthLost = 0;
    int TilesDiscarded = 0;
    std::vector<std::shared_ptr<Tile>> DiscardedTileList;
    std::vector<std::shared_ptr<Tile>> AcquiredTileList;

private:
    std::map<std::string, std::vector<std::string>> _buffAppliedToMonsters;
};

} // namespace game
