#pragma once

#include <memory>

namespace game
{

class Buff;
class Unit;

// Applies a buff to a unit at once.
class ApplyBuffTask
{
public:
    // Attaches the buff before the unit applies it, so that a buff that is stacked or dropped
    // has still seen its unit.
    static void Execute(Unit* unit, std::shared_ptr<Buff> buff);
};

} // namespace game
