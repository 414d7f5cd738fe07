#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A parry with the headband selected hides the hero.
class NinjaHeadband final : public Effect
{
public:
    NinjaHeadband();
    ~NinjaHeadband() override;
};

} // namespace game
