#pragma once

#include "model/Processor.h"

namespace game
{

// The Stout perk's rule: six more maximum hit points in every dungeon, which starts at the new
// maximum.
class StoutProcessor final : public Processor
{
public:
    static constexpr int MAX_HP_BONUS = 6;

    void OnDungeonStart() override;
};

} // namespace game
