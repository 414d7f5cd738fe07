#include "effects/abilities/area/ExplosiveRunes.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

ExplosiveRunes::ExplosiveRunes() = default;

ExplosiveRunes::~ExplosiveRunes() = default;

bool ExplosiveRunes::Apply(game::Tile* target)
{
    Ability* ability = target != nullptr ? target->AsAbility() : nullptr;
    if (ability == nullptr)
    {
        return false;
    }
    const int damage = ability->GetAdjustedGoldCost() + BONUS_DAMAGE;
    if (const Board* board = abilities::BoardOf(GetTile()))
    {
        for (const auto& neighbour : abilities::AdjacentMonsters(*board, target))
        {
            abilities::ShowFx(neighbour.get(), EffectsAssets::FIREBALL);
            abilities::Hit(neighbour->AsMonster(), nullptr, damage, true, DamageType::Fire);
        }
    }
    TileUtil::RemoveTile(target->shared_from_this());
    return true;
}

std::string ExplosiveRunes::Description() const
{
    return StringResource::Format(StringResource::Abilities::EXPLOSIVE_RUNES_DESCRIPTION,
                                  BONUS_DAMAGE);
}

} // namespace game
