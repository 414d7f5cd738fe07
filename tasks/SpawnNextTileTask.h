#pragma once

#include "core/Deck.h"
#include "core/Task.h"

namespace game
{

class Board;
class Tile;

// Deals the top cards of the dungeon deck into empty cells: into every empty cell (index -1),
// or into the column of one cell. Each dealt card falls on a channel of its own, the dealing
// task's channel followed by a number, so that several cards fall side by side while each
// cell's follow-up waits for its own card. The task completes as soon as it has dealt.
class SpawnNextTileTask final : public Task
{
public:
    static constexpr int EVERY_EMPTY_CELL = -1;

    // Every dealt card falls with its sound, so the last flag is taken and ignored.
    SpawnNextTileTask(Deck<Tile>* dungeonDeck, Board* board, int indexToSpawnIn,
                      bool playTileFallingSound);

    void Play() override;

    // Only the channel of task is used; without a task the channels are the bare numbers. A
    // deck or board that is not the current dungeon's deals nothing.
    static void Execute(Deck<Tile>* dungeonDeck, Board* board, int indexToSpawnIn, const Task* task,
                        bool playTileFallingSound);

private:
    Deck<Tile>* _dungeonDeck;
    Board* _board;
    int _indexToSpawnIn;
};

} // namespace game
