#pragma once

namespace game
{

class Belt;

// What a minion with a belt of its own (a companion) offers, so that the belt rules can show
// that belt and hand the dungeon belt back afterwards. The carrier owns its belt.
class BeltCarrier
{
public:
    virtual ~BeltCarrier() = default;

    virtual Belt& OwnBelt() = 0;
};

} // namespace game
