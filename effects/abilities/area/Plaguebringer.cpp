#include "effects/abilities/area/Plaguebringer.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/ActionSupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Plaguebringer::Plaguebringer() = default;

Plaguebringer::~Plaguebringer() = default;

bool Plaguebringer::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    const Board* board = abilities::BoardOf(GetTile());
    const TileList neighbours =
        board != nullptr ? abilities::AdjacentMonsters(*board, target) : TileList{};
    abilities::Hit(monster, nullptr, KILL_DAMAGE, true, DamageType::Poison);
    for (const auto& neighbour : neighbours)
    {
        Monster* other = neighbour->AsMonster();
        abilities::ShowFx(other, EffectsAssets::POISON);
        other->ApplyBuff(std::make_shared<Poison>(POISON_LEVEL));
        abilities::Hit(other, nullptr, DAMAGE, true, DamageType::Poison);
    }
    return monster != nullptr;
}

Effect::TileList Plaguebringer::ValidTargets() const
{
    if (abilities::DungeonOf(GetTile()) == nullptr)
    {
        return {};
    }
    return actions::BoardMonstersWhere(
        [](const Monster& monster)
        { return !monster.IsBoss && monster.CanBeTargeted() && monster.IsPoisoned(); });
}

bool Plaguebringer::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Plaguebringer::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

std::string Plaguebringer::Description() const
{
    return StringResource::Format(StringResource::Abilities::PLAGUEBRINGER_DESCRIPTION, DAMAGE);
}

} // namespace game
