#pragma once

#include "core/Deck.h"

namespace game
{

class SubDungeon;
class Tile;

// Deals the dungeon deck every time a dungeon starts: the dungeon's own cards and fresh copies of
// the hero's cards, shuffled, then arranged so that monsters and other cards alternate in short
// runs, the boss lies in the second half, cards barred from the opening board lie after the first
// nine, and a boss dealt into the opening board skips its entrance. Every draw comes from the
// run's generator, which this first re-seeds from the run seed and the dungeon index, so one seed
// always deals the same decks. Keeps no state; needs a run in progress.
class DungeonDeckBuilder
{
public:
    // The opening board's size: the first cards of the deck fill it.
    static constexpr int INITIAL_SPAWN_COUNT = 9;

    // A new deck; replaces the run's generator. The dungeon's own cards go in as themselves, the
    // hero's unbarred cards as fresh builds, the hero's barred cards as the hero deck's own tiles.
    // Decks too small for the placement rules are dealt as they are: the boss goes as low as the
    // deck allows and barred cards go to the bottom.
    static Deck<Tile> GenerateDeck(SubDungeon& dungeon, Deck<Tile>& heroDeck);

private:
    static void EnsureAtLeast4ItemsInStarting9(Deck<Tile>& dungeonDeck);
    static void EnsureBossStartsAtLeastHalfwayInDeck(Deck<Tile>& dungeonDeck);
    static void InsertCardsForbiddenInInitialNine(Deck<Tile>& dungeonDeck);
    static void BossesInStartingNineDontDoIntro(Deck<Tile>& tiles);
};

} // namespace game
