#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: the hero starts every dungeon with a lower maximum of hit points, and so
// does the first companion of the belt.
class DecreaseMaxHealth final : public Effect
{
public:
    DecreaseMaxHealth();
    explicit DecreaseMaxHealth(int amount);
    ~DecreaseMaxHealth() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    void OnDungeonStart();

    int _amount = 0;
};

} // namespace game
