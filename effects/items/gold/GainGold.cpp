#include "effects/items/gold/GainGold.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "tasks/AddCoinsTask.h"

#include <utility>

namespace game
{

GainGold::GainGold() = default;

GainGold::GainGold(int amount) : Amount(amount) {}

GainGold::GainGold(std::shared_ptr<IProvidesValue<int>> value) : AmountProvider(std::move(value)) {}

GainGold::~GainGold() = default;

void GainGold::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
    mapper.Field("AmountProvider", AmountProvider);
}

void GainGold::Apply()
{
    const Provider* provider = ProviderOf(GetTile());
    DungeonState* dungeon = provider != nullptr ? provider->Dungeon() : CurrentRun::Dungeon();
    AddCoinsTask::Execute(actions::ValueOr(AmountProvider, Amount), dungeon, false);
}

} // namespace game
