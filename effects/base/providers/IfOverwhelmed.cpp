#include "effects/base/providers/IfOverwhelmed.h"

#include "core/GlobalProvider.h"
#include "model/Board.h"

namespace game
{

bool IfOverwhelmed::Value() const
{
    const Board* board = GlobalProvider::Provider().GetBoard();
    return board != nullptr && board->AllMonsters().size() > 5;
}

} // namespace game
