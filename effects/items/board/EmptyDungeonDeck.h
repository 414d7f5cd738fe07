#pragma once

#include "model/Effect.h"

namespace game
{

// Throws away every card left in the dungeon deck; the run-wide effects hear of it first, and the
// dungeon ends at once when no monster is left on the board.
class EmptyDungeonDeck final : public Effect
{
public:
    EmptyDungeonDeck();
    ~EmptyDungeonDeck() override;

    void Apply() override;
};

} // namespace game
