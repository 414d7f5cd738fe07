#include "effects/items/healing/IncreaseMaxHpForTarget.h"

#include "core/Stat.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "model/Unit.h"

namespace game
{
namespace
{

// The fighting copy of the minion, when it is the unit in the battle now; else the unit itself.
Unit* UnitToRaise(game::Tile& target, Unit& unit)
{
    Minion* fighting = minions::FightingSelf(&target);
    return fighting != nullptr ? fighting : &unit;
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
    hp->UpdateBonusMax(Amount);
    hp->Update(Amount);
    return true;
}

} // namespace game
