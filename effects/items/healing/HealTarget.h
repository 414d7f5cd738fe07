#pragma once

#include "effects/base/ISetTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <cstddef>
#include <memory>

namespace game
{

class Unit;

// Queues a heal of a chosen unit with this tile as the source. The unit is, in this order: the
// selector's answer, the minion this tile is (when built for a minion), the unit handed in by a
// selecting combinator, else the hero of the tile's locator. The resolved unit is kept.
// Neither the selector nor the unit is saved: both point at live units.
class HealTarget final : public Effect, public ISetTarget
{
public:
    HealTarget();
    // Made for a minion, it heals the minion its tile is.
    HealTarget(int amount, Unit* target);
    HealTarget(int amount, std::shared_ptr<IProvidesValue<Unit*>> unitProvider);
    // No unit given: the unit is resolved when the effect applies. Spares builders the choice
    // between the two forms above for a plain null.
    HealTarget(int amount, std::nullptr_t) : HealTarget(amount, static_cast<Unit*>(nullptr)) {}
    ~HealTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    ISetTarget* AsSetTarget() override { return this; }
    void Apply() override;
    void SetTarget(Unit* unit) override { Target = unit; }
    Unit* GetTarget() const override { return Target; }

    int Amount = 0;
    Unit* Target = nullptr;
    bool healThisTile = false;

private:
    std::shared_ptr<IProvidesValue<Unit*>> _targetSelector;
};

} // namespace game
