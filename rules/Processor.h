#pragma once

namespace game
{

class Hero;

// A rule plug-in of the dungeon. Every hook does nothing here, so a plain Processor is a valid
// processor that changes nothing; rules override the hooks they need.
class Processor
{
public:
    virtual ~Processor() = default;

    virtual void OnPostGravity() {}
    virtual void OnPlayerTakeDamage(Hero* /*hero*/) {}
};

} // namespace game
