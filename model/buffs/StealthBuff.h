#pragma once

#include "model/Buff.h"

namespace game
{

// The hero is hidden: the next attack strikes first and harder (more with a weapon), and spends
// the stealth.
class StealthBuff final : public Buff
{
public:
    static constexpr int DAMAGE_BONUS = 2;
    static constexpr int WEAPON_BONUS = 1;

    StealthBuff();

    bool HasStealth() const override { return true; }
    bool IsQuick() const override { return true; }
    int FlatDamageDealt() const override;
    void AfterAttack() override;
};

} // namespace game
