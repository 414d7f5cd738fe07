#pragma once

#include "model/Effect.h"

namespace game
{

// Puts its own tile away: the tile ends deselected in the belt, with every refresh that brings.
class DeselectThis final : public Effect
{
public:
    DeselectThis();
    ~DeselectThis() override;

    void Apply() override;
};

} // namespace game
