#pragma once

namespace game
{

class Tile;

// A parry: the fighting unit's block swallows the whole of the monster's coming attack, which
// stuns the monster. The damage task reports every wholly blocked blow here.
class ParryUtil
{
public:
    // False outside a battle, for a piercing attack, when a perk or a worn tile forbids
    // parrying, for an attack that deals nothing anyway and for a defender without block.
    static bool WillParryTrigger();
    // When the parry holds: its sounds, the worn tiles and every effect hear it, "PARRY!" rises
    // and the battle monster is stunned.
    static void OnAttackBlocked();
    // While tiles are chosen in battle: the sound and the hero card's mark of a parry to come.
    static void ShowParryOnHeroCardIfNecessary(Tile* tile);
};

} // namespace game
