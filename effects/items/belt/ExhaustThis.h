#pragma once

#include "model/Effect.h"

namespace game
{

// Uses up one charge of its own tile at once, as using it would.
class ExhaustThis final : public Effect
{
public:
    ExhaustThis();
    ~ExhaustThis() override;

    void Apply() override;
};

} // namespace game
