#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the curses on the board, in cell order, reached through its tile or else the global
// locator.
class CursesOnBoard final : public Effect
{
public:
    CursesOnBoard();
    ~CursesOnBoard() override;

    TileList ValidTargets() const override;
};

} // namespace game
