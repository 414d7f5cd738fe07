#pragma once

#include "model/Effect.h"

namespace game
{

// Sends every monster back into the dungeon deck and deals the board anew.
class FalseAlarm final : public Effect
{
public:
    FalseAlarm();
    ~FalseAlarm() override;

    void Apply() override;
};

} // namespace game
