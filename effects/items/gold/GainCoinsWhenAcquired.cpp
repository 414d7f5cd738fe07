#include "effects/items/gold/GainCoinsWhenAcquired.h"

#include "engine/json/ObjectMapping.h"

#include <string>

namespace game
{

GainCoinsWhenAcquired::GainCoinsWhenAcquired()
{
    InstallBonus();
}

GainCoinsWhenAcquired::GainCoinsWhenAcquired(int numCoins) : _numCoins(numCoins)
{
    InstallBonus();
}

GainCoinsWhenAcquired::~GainCoinsWhenAcquired() = default;

void GainCoinsWhenAcquired::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_numCoins", _numCoins);
}

std::string GainCoinsWhenAcquired::PrimaryAttributeString() const
{
    return "+" + std::to_string(_numCoins);
}

void GainCoinsWhenAcquired::InstallBonus()
{
    // The callback lives inside this effect, which cannot be copied, so it never outlives it.
    GoldBonusOnAcquire = [this](game::Tile* acquired)
    { return acquired != nullptr && acquired == GetTile() ? _numCoins : 0; };
}

} // namespace game
