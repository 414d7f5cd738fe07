#include "effects/base/triggers/WhenOverwhelmed.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

WhenOverwhelmed::WhenOverwhelmed() = default;

WhenOverwhelmed::WhenOverwhelmed(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenOverwhelmed::~WhenOverwhelmed() = default;

void WhenOverwhelmed::OnTileSpawned(game::Tile* tile)
{
    if (tile == nullptr || tile->AsMonster() == nullptr)
    {
        return;
    }
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board != nullptr && static_cast<int>(board->AllMonsters().size()) == OverwhelmedTrigger)
    {
        FirePlain();
    }
}

} // namespace game
