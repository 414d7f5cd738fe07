#pragma once

#include "model/Processor.h"

namespace game
{

// The Acolyte's rule: at the dungeon start two random abilities of the hero's class join the
// dungeon deck, which is shuffled keeping its top card.
class AcolyteProcessor final : public Processor
{
public:
    static constexpr int CARD_COUNT = 2;

    void OnDungeonStart() override;
};

} // namespace game
