#include "effects/items/gold/GainCoinsOnUse.h"

#include "core/Timeline.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/AddCoinsTask.h"

#include <memory>

namespace game
{

GainCoinsOnUse::GainCoinsOnUse() = default;

GainCoinsOnUse::GainCoinsOnUse(int numCoins) : NumCoins(numCoins) {}

GainCoinsOnUse::~GainCoinsOnUse() = default;

void GainCoinsOnUse::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("NumCoins", NumCoins);
}

void GainCoinsOnUse::Apply()
{
    if (Tile* tile = GetTile())
    {
        ActionViews::Get().ShowSpinningSprites(*tile, NumCoins, {});
    }
    Timeline::Instance().QueueAction(
        std::make_shared<AddCoinsTask>(NumCoins, CurrentRun::Dungeon(), true));
}

std::string GainCoinsOnUse::PrimaryAttributeString() const
{
    return "+" + std::to_string(NumCoins);
}

} // namespace game
