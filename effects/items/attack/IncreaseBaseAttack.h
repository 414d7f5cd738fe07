#pragma once

namespace game
{

// The one way the hero's base attack grows by a point: the sound and the narrator's line, then
// the attack's bonus maximum goes up and the attack fills to it.
class IncreaseBaseAttack
{
public:
    static void Execute();
};

} // namespace game
