#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// After every monster attack, the hero heals by his base attack while the helm is selected.
class OniguardHelm final : public Effect
{
public:
    OniguardHelm();
    ~OniguardHelm() override;
};

} // namespace game
