#pragma once

#include "model/Item.h"
#include "model/ItemType.h"
#include "model/Monster.h"
#include "tests/support/SteppedRunFixture.h"

#include <memory>
#include <string>

namespace game::testing
{

// A stepped dungeon whose catalogue builds the common monsters from their real builders
// (and plain stand-ins for the few other tiles their rules hand out), so that monsters are
// played with the rules they carry through the real board and battle tasks. The board has its
// after-gravity rules, and the dungeon hero has HERO_HP hit points and 1 attack.
class MonsterFixture : public SteppedRunFixture
{
protected:
    static constexpr int HERO_HP = 40;

    void SetUp() override;

    // The monster of the id as the catalogue builds it, put into the cell without any notice;
    // its rules have not heard of the board.
    std::shared_ptr<Monster> Place(const std::string& id, int cell);
    // The monster of the id dealt into the cell the way the deck deals: it lands, the board's
    // tiles hear of the spawn and the dungeon of its arrival.
    std::shared_ptr<Monster> Spawn(const std::string& id, int cell);
    // An item of the type in the belt slot, selected when asked.
    std::shared_ptr<Item> Hold(ItemType type, int slot, bool isSelected);
    void SetHeroAttack(int attack);

    // After the first blow: the flee button, played out.
    void Flee();
    // A blow from nowhere that kills the monster, played out with its death.
    void Kill(Monster& monster);
};

} // namespace game::testing
