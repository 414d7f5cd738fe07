#include "effects/abilities/classes/Fear.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"

namespace game
{

Fear::Fear() = default;

Fear::~Fear() = default;

bool Fear::Apply(game::Tile* target)
{
    const Monster* chosen = target != nullptr ? target->AsMonster() : nullptr;
    const Board* board = abilities::BoardOf(GetTile());
    if (chosen == nullptr || board == nullptr)
    {
        return true;
    }
    const int threshold = chosen->CurrentHp();
    for (const auto& tile : abilities::MonstersAmong(board->TilesInRow(target)))
    {
        Monster* monster = tile->AsMonster();
        if (tile.get() != GetTile() && monster->CurrentHp() < threshold)
        {
            abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Shadow);
        }
    }
    return true;
}

} // namespace game
