#include "effects/abilities/curses/CurseOfSilence.h"

#include "model/Tile.h"
#include "text/strings/Errors.h"

namespace game
{

CurseOfSilence::CurseOfSilence()
{
    CanBeltTileActivateWhileThisTileOnBoard = [](game::Tile* tile)
    {
        return tile == nullptr || tile->AsAbility() == nullptr || !tile->IsReplaceable ||
               tile->IsPassive;
    };
}

CurseOfSilence::~CurseOfSilence() = default;

std::string CurseOfSilence::GetCantActivateReason() const
{
    return StringResource::Errors::CURSE_OF_SILENCE;
}

} // namespace game
