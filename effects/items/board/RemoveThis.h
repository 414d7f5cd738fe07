#pragma once

#include "model/Effect.h"

namespace game
{

// Takes its own tile away wherever it is: out of the belt at once, and off the board through the
// effect's own channel, the column refilled. A blessing or curse that applies itself and then
// vanishes carries it.
class RemoveThis final : public Effect
{
public:
    RemoveThis();
    ~RemoveThis() override;

    void Apply() override;
};

} // namespace game
