#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/ISetTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"
#include "model/Tile.h"

#include <string>
#include <vector>

namespace game::testing
{

// A child for the effects that hold others: it writes down each application as "apply" with
// the tile it acts for, or "target <id>" when aimed at a target, and keeps the channel and the
// unit it was given. Its answers are set by the test.
class ProbeEffect : public Effect
{
public:
    void Apply() override { Note("apply"); }
    std::string Description() const override { return description; }
    int DamageAmount() const override { return damage; }
    int MinionAttackAmount() const override { return minionAttack; }
    int PassiveDamageAmount() const override { return passiveDamage; }
    bool CanThisTileActivate(game::Tile*) const override { return canActivate; }
    void OnHeroFinishedAttack() override { Note("finished"); }

    // The tiles the applications acted for, by id ("-" for none), in order.
    std::vector<std::string> actedFor;
    std::vector<std::string> applications;
    std::string description;
    int damage = 0;
    int minionAttack = 0;
    int passiveDamage = 0;
    bool canActivate = true;

protected:
    void Note(const std::string& what)
    {
        applications.push_back(what);
        actedFor.push_back(GetTile() != nullptr ? GetTile()->Id : "-");
    }
};

// The same, taking a target.
class TargetedProbe final : public ProbeEffect, public IRequiresTarget
{
public:
    using ProbeEffect::Apply;
    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override
    {
        Note("target " + (target != nullptr ? target->Id : std::string("-")));
        return answer;
    }

    bool answer = true;
};

// The same, taking a unit before it applies.
class UnitProbe final : public ProbeEffect, public ISetTarget
{
public:
    ISetTarget* AsSetTarget() override { return this; }
    void SetTarget(Unit* unit) override { units.push_back(unit); }
    Unit* GetTarget() const override { return units.empty() ? nullptr : units.back(); }

    std::vector<Unit*> units;
};

// A number set by the test, counting how often it is read.
class CountedNumber final : public IProvidesValue<int>
{
public:
    explicit CountedNumber(int value) : value(value) {}
    int Value() const override
    {
        ++reads;
        return value;
    }

    int value;
    mutable int reads = 0;
};

} // namespace game::testing
