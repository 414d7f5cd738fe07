#include "effects/abilities/stealth/DesperatePrayer.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/items/gold/GainCoinsOnUse.h"
#include "model/Board.h"

#include <memory>

namespace game
{

DesperatePrayer::DesperatePrayer() = default;

DesperatePrayer::~DesperatePrayer() = default;

int DesperatePrayer::GetCoinAmount() const
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return 0;
    }
    return static_cast<int>(board->AllMonsters().size()) / 2 + 1;
}

void DesperatePrayer::Apply()
{
    const auto coins = std::make_shared<GainCoinsOnUse>(GetCoinAmount());
    coins->SetTile(GetTile());
    coins->Apply();
}

void DesperatePrayer::OnTileSpawned(game::Tile* /*tile*/)
{
    abilities::Sync(GetTile());
}

std::string DesperatePrayer::PrimaryAttributeString() const
{
    if (abilities::BoardOf(GetTile()) == nullptr)
    {
        return "+X";
    }
    return abilities::Plus(GetCoinAmount());
}

} // namespace game
