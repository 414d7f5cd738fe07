#include "effects/abilities/stealth/Bribe.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "tasks/PayCoinsTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Bribe::Bribe() = default;

Bribe::~Bribe() = default;

bool Bribe::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Physical);
    PayCoinsTask::Execute(BRIBE_COST);
    return monster != nullptr;
}

std::string Bribe::Description() const
{
    return StringResource::Format(StringResource::Abilities::BRIBE_DESCRIPTION, BRIBE_COST);
}

bool Bribe::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const DungeonState* dungeon = abilities::DungeonOf(GetTile());
    return dungeon != nullptr && dungeon->Gold >= BRIBE_COST;
}

std::string Bribe::GetCantActivateReason() const
{
    if (!CanThisTileActivate(nullptr))
    {
        return StringResource::Format(StringResource::Errors::GOLD_TO_USE, BRIBE_COST);
    }
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
