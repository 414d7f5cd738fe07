#include "effects/base/providers/OpponentHasBuffTypeProvider.h"

#include "core/GlobalProvider.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

OpponentHasBuffTypeProvider::OpponentHasBuffTypeProvider() = default;

OpponentHasBuffTypeProvider::OpponentHasBuffTypeProvider(std::string buffId)
    : BuffId(std::move(buffId))
{
}

OpponentHasBuffTypeProvider::~OpponentHasBuffTypeProvider() = default;

void OpponentHasBuffTypeProvider::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("BuffId", BuffId);
}

bool OpponentHasBuffTypeProvider::Value() const
{
    const Monster* monster = BattleMonsterOf(&GlobalProvider::Provider());
    return CurrentRun::Dungeon() != nullptr && monster != nullptr && monster->HasBuff(BuffId);
}

} // namespace game
