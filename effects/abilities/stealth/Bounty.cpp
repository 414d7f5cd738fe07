#include "effects/abilities/stealth/Bounty.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Monster.h"

#include <algorithm>

namespace game
{

Bounty::Bounty()
{
    GoldBonusOnAcquire = [this](game::Tile* tile)
    { return tile != nullptr && tile == GetTile() ? _coinValue : 0; };
}

Bounty::~Bounty() = default;

void Bounty::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_coinValue", _coinValue);
}

void Bounty::OnMonsterDeath(Monster* monster)
{
    const Board* board = abilities::BoardOf(GetTile());
    const int cell = board != nullptr ? board->IndexOfTile(GetTile()) : -1;
    if (monster == nullptr || cell < 0)
    {
        return;
    }
    const auto neighbours = board->AdjacentTiles(cell);
    if (std::none_of(neighbours.begin(), neighbours.end(),
                     [monster](const auto& tile) { return tile.get() == monster; }))
    {
        return;
    }
    abilities::ShowFx(GetTile(), EffectsAssets::UPGRADE);
    abilities::PlaySound(Sounds::BOUNTY_INCREASES);
    _coinValue += 1;
    abilities::Sync(GetTile());
}

std::string Bounty::PrimaryAttributeString() const
{
    return abilities::Plus(_coinValue);
}

} // namespace game
