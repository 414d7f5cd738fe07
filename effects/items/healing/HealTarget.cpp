#include "effects/items/healing/HealTarget.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/base/providers/SavedProviderField.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "tasks/HealTask.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

bool IsMinion(Unit* unit)
{
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    return tile != nullptr && tile->AsMinion() != nullptr;
}

// A minion in the belt fights through a copy of itself; a heal meant for it goes to the copy while
// the copy is the unit in the battle, or it would be lost when the copy takes the slot back.
Unit* UnitToHeal(Unit* target)
{
    Tile* tile = target != nullptr ? target->AsTile() : nullptr;
    Minion* fighting = tile != nullptr ? minions::FightingSelf(tile) : nullptr;
    return fighting != nullptr ? fighting : target;
}

} // namespace

HealTarget::HealTarget() = default;

HealTarget::HealTarget(int amount, Unit* target)
    : Amount(amount), Target(target), healThisTile(IsMinion(target))
{
}

HealTarget::HealTarget(int amount, std::shared_ptr<IProvidesValue<Unit*>> unitProvider)
    : Amount(amount), _targetSelector(std::move(unitProvider))
{
}

HealTarget::~HealTarget() = default;

void HealTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
    mapper.Field("healThisTile", healThisTile);
    DescribeSavedProvider(mapper, "_targetSelector", _targetSelector, "HealTarget");
}

void HealTarget::Apply()
{
    game::Tile* tile = GetTile();
    if (_targetSelector != nullptr)
    {
        Target = _targetSelector->Value();
    }
    else if (healThisTile && tile != nullptr && tile->AsMinion() != nullptr)
    {
        Target = tile->AsMinion();
    }
    if (Target == nullptr)
    {
        const Provider* provider = ProviderOf(tile);
        if (provider == nullptr)
        {
            provider = &GlobalProvider::Provider();
        }
        Target = provider->GetHero();
    }
    if (Target == nullptr)
    {
        return;
    }
    Unit* unit = UnitToHeal(Target);
    Tile* unitTile = unit->AsTile();
    if (unitTile == nullptr)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<HealTask>(unit, Amount, KeepAlive(tile), std::string()));
        return;
    }
    // A minion may leave the belt, or a fighting copy the battle, before the heal is played; the
    // heal then has no one to reach.
    const std::weak_ptr<Tile> weakUnit = unitTile->weak_from_this();
    const std::shared_ptr<Tile> source = KeepAlive(tile);
    const int amount = Amount;
    Timeline::Instance().QueueAction(
        [weakUnit, source, amount]
        {
            if (const auto held = weakUnit.lock())
            {
                HealTask::Execute(held->AsUnit(), amount, source.get(), std::string());
            }
        });
}

} // namespace game
