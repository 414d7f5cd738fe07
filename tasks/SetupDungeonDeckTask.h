#pragma once

#include "core/Deck.h"
#include "core/Task.h"

#include <functional>

namespace game
{

class SubDungeon;
class Tile;

// The first step of every dungeon: a new dungeon state, the dungeon's own copy of the run hero
// (full hit points, fresh perks), the processors, the board view, and the dungeon deck built
// and shuffled from the run's seed and the dungeon's index.
class SetupDungeonDeckTask final : public Task
{
public:
    // Builds the deck of a dungeon from its own cards and the hero deck; it re-seeds the run's
    // generator from the run seed and the dungeon index first.
    using DeckBuilder = std::function<Deck<Tile>(SubDungeon& subDungeon, Deck<Tile>& heroDeck)>;

    void Play() override;

    static void Execute();
    // The dungeon deck of the sub-dungeon becomes the current dungeon's deck; the tiles on their
    // way into the old deck are forgotten.
    static void GenerateDeck(SubDungeon& subDungeon);

    // The catalogue's deck builder unless another is installed (the plain build below, for
    // tests); empty restores the catalogue's.
    static void SetDeckBuilder(DeckBuilder builder);
    // The plain build: the generator re-seeded with Seed + CurrentDungeonIndex (wrapping in 32
    // bits), the dungeon's own cards, then a fresh copy of each hero-deck card, the run-wide
    // effects told of the new deck, and one shuffle.
    static Deck<Tile> BuildPlainDeck(SubDungeon& subDungeon, Deck<Tile>& heroDeck);
};

} // namespace game
