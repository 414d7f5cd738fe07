#pragma once

#include "core/Deck.h"
#include "profile/HeroClass.h"

#include <memory>
#include <string>

namespace game
{

class GameState;
class Tile;

// Makes the run's hero and its hero deck: a given deck, or the class's starting deck appended
// to the run's hero deck (never cleared first).
class CreateHeroTask
{
public:
    static void Execute(GameState& state, HeroClass chosenHeroClass,
                        const std::shared_ptr<Deck<Tile>>& customHeroDeck);
    // Appends the starting deck of the state's hero class (any class without a deck of its own
    // gets the warrior's).
    static void TempBuildDeckForHero(GameState& state);
    // Appends quantity fresh tiles of the id to the run's hero deck.
    static void AddTileToHeroDeck(const std::string& tileId, int quantity);
};

} // namespace game
