#include "effects/abilities/strikes/Execute.h"

#include "core/Stat.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/ActionSupport.h"
#include "model/Monster.h"
#include "text/strings/Errors.h"

namespace game
{

Execute::Execute() = default;

Execute::~Execute() = default;

bool Execute::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Physical);
    return monster != nullptr;
}

Effect::TileList Execute::ValidTargets() const
{
    return actions::BoardMonstersWhere([](const Monster& monster)
                                       { return !monster.IsBoss && !monster.Hp->IsMax(); });
}

bool Execute::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Execute::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
