#pragma once

#include "model/Buff.h"

namespace game
{

// Changes the healing of the monster's attacks by Amount until the battle ends; -99 stops it.
class ModifyHealing final : public Buff
{
public:
    ModifyHealing();
    explicit ModifyHealing(int amount);

    int FlatHealing() const override { return Amount; }
    void AfterLeaveBattle() override { Remove(); }
    void Describe(engine::ObjectMapper& mapper);

    int Amount = 0;
};

} // namespace game
