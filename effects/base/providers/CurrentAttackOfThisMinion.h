#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Minion;

// A minion's attack.
class ValueProvider::CurrentAttackOfThisMinion final : public IProvidesValue<int>
{
public:
    CurrentAttackOfThisMinion();
    explicit CurrentAttackOfThisMinion(game::Minion* minion);
    ~CurrentAttackOfThisMinion() override;

    int Value() const override;

    game::Minion* Minion = nullptr;
};

} // namespace game
