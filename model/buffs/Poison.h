#pragma once

#include "model/Buff.h"

#include <string>

namespace game
{

// Hurts its unit before each of the unit's attacks by its stacks, one stack fewer each time;
// any healing cures it.
class Poison final : public Buff
{
public:
    static constexpr int BASE_DAMAGE = 1;

    Poison();
    explicit Poison(int level);

    std::string GetNumericRepresentation() const override { return NumberRepresentation(); }
    std::string NumberRepresentation() const override { return std::to_string(Level() + 1); }
    void AfterHeal(int amount) override;
    // A unit already at 0 hit points takes no more poison.
    void BeforeAttack() override;

    void Trigger();
    // The damage of the next trigger, after everything in play adjusted it.
    int GetDamageAmount() const;
};

} // namespace game
