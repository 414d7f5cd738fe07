#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Minion;

// A minion's current hit points.
class ValueProvider::CurrentHealthOfThisMinion final : public IProvidesValue<int>
{
public:
    CurrentHealthOfThisMinion();
    explicit CurrentHealthOfThisMinion(game::Minion* minion);
    ~CurrentHealthOfThisMinion() override;

    int Value() const override;

    game::Minion* Minion = nullptr;
};

} // namespace game
