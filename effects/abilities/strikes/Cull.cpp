#include "effects/abilities/strikes/Cull.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/items/ActionSupport.h"
#include "model/Monster.h"
#include "rules/TileUtil.h"
#include "text/strings/Errors.h"

namespace game
{

Cull::Cull() = default;

Cull::~Cull() = default;

bool Cull::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Physical);
    return monster != nullptr;
}

Effect::TileList Cull::ValidTargets() const
{
    return actions::BoardMonstersWhere(
        [](const Monster& monster) {
            return !monster.IsBoss && monster.CanBeTargeted() &&
                   TileUtil::IsMonsterSolitary(&monster);
        });
}

bool Cull::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Cull::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

void Cull::OnTileSpawned(game::Tile* /*tile*/)
{
    abilities::Sync(GetTile());
}

} // namespace game
