#pragma once

namespace game
{

// The kind of blow a unit deals and the kind of body it has; together they pick the impact
// sound of a hit. Content sets both on every hero, minion and monster.
enum class AttackType
{
    Sharp = 0,
    Blunt = 1,
    Electric = 2,
    Fire = 3,
    Ethereal = 4,
};

enum class BodyType
{
    Flesh = 0,
    Hard = 1,
    Slime = 2,
    Ethereal = 3,
    Metal = 4,
    Wood = 5,
};

} // namespace game
