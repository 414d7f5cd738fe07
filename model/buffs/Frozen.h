#pragma once

#include "model/Buff.h"

namespace game
{

// A frozen monster's attacks deal nothing; a freeze of level L lasts through its next L + 1
// attacks. Monsters only: the hero has no frozen look.
class Frozen final : public Buff
{
public:
    static constexpr int FROZEN_DAMAGE = -99;

    Frozen();

    void Attach(Unit* unit) override;
    int FlatDamageDealt() const override { return FROZEN_DAMAGE; }
    void OnMonsterDidAttack() override;
    void AfterAttack() override {}
    void OnRemoved() override;
};

} // namespace game
