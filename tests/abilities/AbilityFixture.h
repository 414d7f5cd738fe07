#pragma once

#include "tests/support/TapFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// A dungeon in progress on a headless engine the test steps, for playing abilities through the
// real tasks. The catalogue builds the real abilities, minions and items, and before them a few
// plain stand-ins: monsters "Rat" (3 hit points, hits for 2), "Ogre" (8, hits for 4), "Brute"
// (12, hits for 1) and "Boss" (20, hits for 5, a boss); items "Sword" (a weapon), "Bow" (a
// ranged weapon), "Shield" (armour giving 3 block) and "Potion"; "Spark", an ability costing 3;
// and "Curse", a curse costing 4. Tests add tiles of their own with Define.
class AbilityFixture : public TapFixture
{
public:
    using EffectList = std::vector<std::shared_ptr<Effect>>;
    using TileMaker = TileFactory::Builder;

protected:
    void SetUp() override;

    // A test tile of the id, made afresh on every build.
    void Define(const std::string& id, TileMaker make);
    // An ability whose effects the function makes afresh for every build.
    void DefineAbility(const std::string& id, std::function<EffectList()> effects, int cost = 1,
                       int durability = 0);

    // Takes the board tile into the belt through the real task, paying for it.
    void Take(Tile& tile);
    // Empties the belt and its selection, without any notification.
    void ClearBelt();
    // Saves the run to its file and loads it back, as quitting and continuing does, with the
    // loaded dungeon's belt in use.
    void SaveAndLoad();
    // Whether the belt still holds the tile.
    bool Holds(const Tile& tile);
    int Hp(const Monster& monster) const { return monster.CurrentHp(); }
};

} // namespace game::testing
