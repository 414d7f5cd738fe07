#pragma once

#include "model/Effect.h"

namespace game
{

// A monster's special that adds DAMAGE_AMOUNT to each damage part of its attacks while another
// monster of the rule's own id has spawned beside it. The flag is set on every spawn the rule
// hears, to whether the spawned tile carries the rule's Id and is not its own tile; a rule with
// no Id (as the catalogue attaches it) never raises it, so the monster deals its printed damage.
class PackBonus final : public Effect
{
public:
    static constexpr int DAMAGE_AMOUNT = 2;

    PackBonus();
    ~PackBonus() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;

private:
    bool _isThereAtLeastOneOtherOfThisType = false;
};

} // namespace game
