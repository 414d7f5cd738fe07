#pragma once

#include "model/Processor.h"

namespace game
{

// The Berserker's rule: the hero strikes harder while two or more melee weapons are selected in
// the belt.
class BerserkerProcessor final : public Processor
{
public:
    static constexpr int BONUS_DAMAGE = 3;

    int BonusHeroAttack() override;
    void OnTileEquipped() override {}
};

} // namespace game
