#pragma once

#include "model/Processor.h"

namespace game
{

// The Crusader's rule: one more damage while the hero is unhurt and unpoisoned, unless the monster
// being fought strikes first.
class CrusaderProcessor final : public Processor
{
public:
    int BonusHeroAttack() override;
};

} // namespace game
