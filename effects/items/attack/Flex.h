#pragma once

#include "model/Effect.h"

namespace game
{

// Raises the hero's base attack by one for good.
class Flex final : public Effect
{
public:
    Flex();
    ~Flex() override;

    void Apply() override;
};

} // namespace game
