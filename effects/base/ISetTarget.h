#pragma once

namespace game
{

class Unit;

// An effect that is handed the unit to act on (a heal, for one) before it applies.
class ISetTarget
{
public:
    virtual ~ISetTarget() = default;

    virtual void SetTarget(Unit* unit) = 0;
    virtual Unit* GetTarget() const = 0;
};

} // namespace game
