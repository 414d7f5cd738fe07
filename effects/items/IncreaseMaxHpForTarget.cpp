/*
 * Raises a unit's maximum and current health by the same Amount. A minion that is fighting as a
 * separate copy has the copy raised in its place.
 */
#include "effects/items/IncreaseMaxHpForTarget.h"

#include "core/Stat.h"
#include "engine/json/ObjectMapping.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "rules/ActiveHeroManager.h"

namespace game
{
namespace
{

// The fighting copy of the minion, when it is the unit in the battle now; else the unit itself.
Unit* UnitToRaise(game::Tile& target, Unit& unit)
{
    // Only minions are matched to a copy; other units are raised directly.
    if (target.AsMinion() == nullptr)
    {
        return &unit;
    }
    Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    if (active == nullptr || active == &unit)
    {
        return &unit;
    }
    game::Tile* activeTile = active->AsTile();
    const Minion* copy = activeTile != nullptr ? activeTile->AsMinion() : nullptr;
    // The Guid ties the copy to its target. An active hero or a different minion fails the match,
    // and the target's own unit is used.
    return copy != nullptr && copy->Guid == target.Guid ? active : &unit;
}

} // namespace

IncreaseMaxHpForTarget::IncreaseMaxHpForTarget() = default;

IncreaseMaxHpForTarget::IncreaseMaxHpForTarget(int amount) : Amount(amount) {}

IncreaseMaxHpForTarget::~IncreaseMaxHpForTarget() = default;

void IncreaseMaxHpForTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

bool IncreaseMaxHpForTarget::Apply(game::Tile* target)
{
    // Unlike the attack effect, this accepts any tile that is a unit, not just a minion.
    Unit* unit = target != nullptr ? target->AsUnit() : nullptr;
    if (unit == nullptr)
    {
        return false;
    }
    Stat* hp = UnitToRaise(*target, *unit)->GetHp();
    if (hp == nullptr)
    {
        return false;
    }
    // The maximum is raised before the current health; in the other order, a stat capped at its
    // maximum would lose the gain.
    hp->UpdateBonusMax(Amount);
    hp->Update(Amount);
    return true;
}

} // namespace game
