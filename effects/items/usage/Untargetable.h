#pragma once

#include "model/Effect.h"

namespace game
{

// Keeps its tile out of the valid targets of every selector.
class Untargetable final : public Effect
{
public:
    Untargetable();
    ~Untargetable() override;

    bool IsTargetable() const override;
};

} // namespace game
