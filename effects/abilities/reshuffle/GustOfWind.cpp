#include "effects/abilities/reshuffle/GustOfWind.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"

#include <utility>
#include <vector>

namespace game
{

GustOfWind::GustOfWind() = default;

GustOfWind::~GustOfWind() = default;

bool GustOfWind::Apply(game::Tile* target)
{
    Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr || target == nullptr)
    {
        return false;
    }
    const auto column = board->TilesInColumn(target);
    if (column.empty())
    {
        return false;
    }
    const std::shared_ptr<game::Tile> top = column.front();
    const int targetCell = board->IndexOfTile(target);
    const int topCell = board->IndexOfTile(top.get());
    std::swap(board->Tiles[static_cast<std::size_t>(targetCell)],
              board->Tiles[static_cast<std::size_t>(topCell)]);
    for (const auto& effect : std::vector(top->EffectsReadOnly()))
    {
        if (effect->OnThisTileDidMove)
        {
            effect->OnThisTileDidMove();
        }
    }
    board->SettleGravity();
    BoardPresenter::Get().SettleGravity();
    return target->AsMonster() != nullptr;
}

} // namespace game
