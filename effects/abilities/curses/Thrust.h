#pragma once

#include "model/Effect.h"

namespace game
{

// The mark of the thrust tile; its work is its companions'.
class Thrust final : public Effect
{
public:
    Thrust();
    ~Thrust() override;
};

} // namespace game
