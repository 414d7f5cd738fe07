#pragma once

#include <memory>

namespace game
{

class Minion;
class Task;

// Switches the fighting unit between the hero and a minion of the belt. A minion fights through
// a copy of itself, which becomes the active unit and takes the blows and buffs; the belt minion
// never fights. The minion's effect keeps the copy and decides what becomes of it.
class SelectMinionInBelt
{
public:
    // Outside a battle nothing changes. With no minion selected the hero fights again. With one
    // selected, the outgoing fighter steps aside and, when isEquipped, a fresh copy of the
    // minion becomes the fighter and is returned.
    static std::shared_ptr<Minion> Execute(Minion& minion, bool isEquipped, bool isTagTeam);
    static std::shared_ptr<Task> AsTask(std::shared_ptr<Minion> minion, bool isEquipped);
};

} // namespace game
