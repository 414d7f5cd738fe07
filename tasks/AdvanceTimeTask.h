#pragma once

#include "core/Task.h"

namespace game
{

class Belt;
class Board;
class Hero;

// Lets every belt tile know that time has passed (a discard is a rest).
class AdvanceTimeTask final : public Task
{
public:
    AdvanceTimeTask(Belt* belt, Board* board, Hero* hero);

    void Play() override;

    // In slot order; the board and the hero take no part.
    static void Execute(Board* board, Hero* hero, Belt* belt);

private:
    Belt* _belt;
    Board* _board;
    Hero* _hero;
};

} // namespace game
