#pragma once

#include <string>

namespace game
{

class Monster;

// The fight in progress, held by the dungeon state from the battle start to its end. Its
// presence is how the game asks whether a battle is on. Never saved.
class BattleState
{
public:
    BattleState();

    const std::string& Id() const { return _id; }

    game::Monster* Monster = nullptr;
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
