#pragma once

#include "core/Task.h"

#include <memory>

namespace game
{

class Buff;
class Unit;

// Attaches a buff to a unit. Callers mostly use Execute, which acts at once.
class ApplyBuffTask : public Task
{
public:
    ApplyBuffTask(Unit* unit, std::shared_ptr<Buff> buff);

    void Play() override;

    // Attaches the buff before the unit applies it, so that a buff that is stacked or dropped
    // has still seen its unit.
    static void Execute(Unit* unit, std::shared_ptr<Buff> buff);

private:
    Unit* _unit;
    std::shared_ptr<Buff> _buff;
};

} // namespace game
