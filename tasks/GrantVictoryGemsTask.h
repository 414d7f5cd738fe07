#pragma once

#include "core/Task.h"

#include <memory>
#include <vector>

namespace game
{

class Belt;
class Board;
class Tile;

// The gem bonus of a cleared dungeon for what was left over: one gem per card left in the deck,
// per board item, ability or minion and per belt tile, each gem worth a fixed number of gems
// when it arrives; it also records how many tiles were left over for the completion panel. The
// task reads the ended dungeon when it is made, since the dungeon state may be gone before it
// plays, and completes after the last gem.
class GrantVictoryGemsTask final : public Task
{
public:
    // The gem sound rises with each gem up to this step and then stays there.
    static constexpr int MAX_GEM_NUMBER = 11;

    GrantVictoryGemsTask(Board* board, Belt* belt);

    void Play() override;

private:
    void FlyNext(std::size_t index);

    std::vector<std::shared_ptr<Tile>> _boardTiles;
    std::vector<std::shared_ptr<Tile>> _beltTiles;
    int _deckCount = 0;
    int _gemNumber = 0;
    std::vector<std::pair<int, std::shared_ptr<Tile>>> _gems;
};

} // namespace game
