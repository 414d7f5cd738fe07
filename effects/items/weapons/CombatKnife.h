#pragma once

#include "model/Effect.h"

namespace game
{

// Taken into the belt, it conjures two fresh stabs into the dungeon deck from its own place.
class CombatKnife final : public Effect
{
public:
    CombatKnife();
    ~CombatKnife() override;

    void OnThisTileAcquired() override;

    static constexpr const char* CONJURED_ID = "Stab";
    static constexpr int COPIES = 2;
};

} // namespace game
