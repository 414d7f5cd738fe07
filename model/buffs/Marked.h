#pragma once

#include "model/Buff.h"

namespace game
{

// The next direct damage from an item or ability to the marked monster is raised, and spends
// the mark.
class Marked final : public Buff
{
public:
    static constexpr int DamageBonus = 2;

    Marked();

    void AfterDirectDamage(int amount) override;
    int ModifyDirectDamage(int damage) const override { return damage + DamageBonus; }
};

} // namespace game
