#pragma once

#include <memory>
#include <vector>

namespace game
{

class Belt;
class Hero;
class Provider;
class Tile;
class Unit;

// Numbers the rules read from the hero and the belt.
class HeroUtil
{
public:
    // The selected tiles of the belt, in selection order, that have an effect adding block;
    // empty for no belt.
    static std::vector<std::shared_ptr<Tile>> EquippedArmor(const Belt* belt);
    // The block of the equipped armour of the belt in use, plus, in a dungeon with a hero, the
    // block of the hero's buffs and perks.
    static int EquippedArmorAmount(Provider* context);
    // baseArmor times every buff's armour factor, in buff order, rounded up.
    static int CalculateArmorAfterBuffs(int baseArmor, const Hero& hero);
    static bool HasStealth(const Unit* unit);
};

} // namespace game
