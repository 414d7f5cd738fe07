#pragma once

namespace game
{

class GameState;

// The score of a run, which is also the experience it earns for its hero class.
class ScoreUtil
{
public:
    static int GetTotalScore(const GameState& metaState);
    // The gem shop price of every card of the hero deck.
    static int GemValueOfDeck(const GameState& metaState);
    // Only a victory earns it: 90 less the whole minutes played, never below 0.
    static int GetSpeedBonus(const GameState& metaState);
};

} // namespace game
