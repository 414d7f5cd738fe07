/*
 * Adds Amount to a minion's attack and redraws it. While that minion fights, the battle may use a
 * separate copy with the same Guid, and then the copy is raised instead.
 */
#include "effects/items/IncreaseBaseAttackForTarget.h"

#include "effects/items/ActionSupport.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "rules/ActiveHeroManager.h"

namespace game
{

IncreaseBaseAttackForTarget::IncreaseBaseAttackForTarget() = default;

IncreaseBaseAttackForTarget::IncreaseBaseAttackForTarget(int amount) : Amount(amount) {}

IncreaseBaseAttackForTarget::~IncreaseBaseAttackForTarget() = default;

void IncreaseBaseAttackForTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

bool IncreaseBaseAttackForTarget::Apply(game::Tile* target)
{
    // A null target and a tile that is not a minion are refused alike, with an error logged.
    Minion* minion = target != nullptr ? target->AsMinion() : nullptr;
    if (minion == nullptr)
    {
        engine::Log::Error(NOT_A_MINION_MESSAGE);
        return false;
    }
    Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    Minion* fighting = nullptr;
    // The cast turns the minion into its Unit part, so both sides compare as the same type. If the
    // target is itself the active unit, no copy is sought.
    if (active != nullptr && active != static_cast<Unit*>(minion))
    {
        Tile* activeTile = active->AsTile();
        fighting = activeTile != nullptr ? activeTile->AsMinion() : nullptr;
    }
    if (fighting != nullptr && fighting->Guid == minion->Guid)
    {
        minion = fighting;
    }
    // Only one object changes: with Amount 2, a fighting copy at 3 goes to 5 and the target passed
    // in keeps its attack.
    minion->Attack += Amount;
    actions::SyncTileView(minion);
    return true;
}

} // namespace game
