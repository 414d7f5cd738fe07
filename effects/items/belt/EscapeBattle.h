#pragma once

#include "model/Effect.h"

namespace game
{

// Takes the hero out of the battle at once, without the monster's parting blow. Outside a
// battle it does nothing.
class EscapeBattle final : public Effect
{
public:
    EscapeBattle();
    ~EscapeBattle() override;

    void Apply() override;
};

} // namespace game
