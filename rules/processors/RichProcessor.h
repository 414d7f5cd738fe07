#pragma once

#include "model/Processor.h"

namespace game
{

// The Rich perk's rule: two gold at the start of every dungeon.
class RichProcessor final : public Processor
{
public:
    static constexpr int NUM_COINS = 2;

    void OnDungeonStart() override;
};

} // namespace game
