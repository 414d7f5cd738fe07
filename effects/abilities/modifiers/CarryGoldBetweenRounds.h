#pragma once

#include "model/Effect.h"

namespace game
{

// The gold left at the end of a dungeon is added to the next one's.
class CarryGoldBetweenRounds final : public Effect
{
public:
    CarryGoldBetweenRounds();
    ~CarryGoldBetweenRounds() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnDungeonStarted() override;

    int GoldToCarry = 0;
};

} // namespace game
