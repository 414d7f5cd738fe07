/*
 * Names a score's fields for the object mapper, under the same keys that ParseScores reads from
 * the service's reply.
 */
#include "profile/DailyScore.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

void DailyScore::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("rank", rank);
    mapper.Field("name", name);
    mapper.Field("score", score);
    mapper.Field("duration", duration);
    mapper.Field("victory", victory);
    mapper.Field("isPlayer", isPlayer);
}

} // namespace game
