#include "effects/abilities/GlobalStatListener.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

GlobalStatListener::GlobalStatListener() = default;

GlobalStatListener::~GlobalStatListener() = default;

void GlobalStatListener::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("HealthLost", HealthLost);
    mapper.Field("TilesDiscarded", TilesDiscarded);
    mapper.Field("_buffAppliedToMonsters", _buffAppliedToMonsters);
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
