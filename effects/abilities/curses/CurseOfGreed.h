#pragma once

#include "model/Effect.h"

namespace game
{

// The curse of the same name; its price rule is the general cost effect of its tile.
class CurseOfGreed final : public Effect
{
public:
    CurseOfGreed();
    ~CurseOfGreed() override;
};

} // namespace game
