#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A parry with the hat selected earns a gold piece.
class MinersHat final : public Effect
{
public:
    MinersHat();
    ~MinersHat() override;
};

} // namespace game
