#pragma once

#include "model/Effect.h"

namespace game
{

// Raises the hero's maximum hit points while its tile is in the belt, and heals by the same
// amount when the tile is acquired. The raise is booked once, into the bonus maximum of the
// hero's hit points, so that healing can reach it and other bonuses to the same maximum stay
// as they are; removal takes back exactly what was booked. For that reason the tile adds
// nothing through the belt's maximum-hit-point query: the raise would count twice.
class MaxHealth final : public Effect
{
public:
    MaxHealth();
    explicit MaxHealth(int hpAmount);
    ~MaxHealth() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;
    void OnRemovedFromBelt() override;

private:
    int _amount = 0;
    // What this tile has added to the dungeon hero's bonus maximum and not yet taken back.
    int _bookedAmount = 0;
};

} // namespace game
