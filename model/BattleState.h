#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace game
{

class Monster;

// The fight in progress, held by the dungeon state from the battle start to its end. Its
// presence is how the game asks whether a battle is on. Never saved.
class BattleState
{
public:
    // The monster a battle is fought against, kept alive for as long as the battle holds it: a blow
    // that kills it drops it from the board (often its last other owner) while the code that struck
    // goes on reading it. Reads as a plain pointer.
    class HeldMonster
    {
    public:
        HeldMonster() = default;
        // So that "no battle ? nullptr : battle->Monster" reads as it does for a pointer.
        HeldMonster(std::nullptr_t) {}
        HeldMonster(const HeldMonster&) = default;
        HeldMonster& operator=(const HeldMonster&) = default;
        // Shares the ownership of a monster held by a shared pointer; one that is not (a test's
        // local) is only pointed at.
        HeldMonster& operator=(game::Monster* monster);

        operator game::Monster*() const { return _monster; }
        game::Monster* operator->() const { return _monster; }
        game::Monster* get() const { return _monster; }

    private:
        game::Monster* _monster = nullptr;
        std::shared_ptr<game::Monster> _held;
    };

    BattleState();

    const std::string& Id() const { return _id; }

    HeldMonster Monster;
    // From the hero's first strike on, the battle offers fleeing instead of cancelling.
    bool HasHeroAttackedAtLeastOnce = false;
    // Cleared by an effect that ends the fight from the monster's side.
    bool ShouldContinueBattle = true;
    // Further flee requests are ignored while set.
    bool IsFleeing = false;

private:
    std::string _id;
};

} // namespace game
