#include "effects/abilities/curses/WeaponMaster.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"

namespace game
{

WeaponMaster::WeaponMaster() = default;

WeaponMaster::~WeaponMaster() = default;

Effect::TileList WeaponMaster::ValidTargets() const
{
    const Board* board = abilities::BoardOf(GetTile());
    return board != nullptr ? board->AllWeapons() : TileList{};
}

bool WeaponMaster::Apply(game::Tile* target)
{
    abilities::Sync(target);
    abilities::PlaySound(Sounds::TINKER);
    return true;
}

} // namespace game
