#include "effects/items/trinkets/Shuriken.h"

#include "effects/items/ActionSupport.h"
#include "model/Monster.h"
#include "text/strings/Errors.h"

namespace game
{

Shuriken::Shuriken() = default;

Shuriken::~Shuriken() = default;

Effect::TileList Shuriken::ValidTargets() const
{
    return actions::BoardMonstersWhere([](const Monster& monster)
                                       { return monster.CanBeTargeted() && monster.Armor == 0; });
}

bool Shuriken::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Shuriken::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ITEM;
}

} // namespace game
