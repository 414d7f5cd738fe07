#pragma once

#include "model/Effect.h"

namespace game
{

class Provider;

// The price in hit points of a tile. While the tile is selected the hero takes the amount after
// each of his attacks (the exchange of blows sums it over the selected tiles); applied, it hurts
// the unit now fighting, hero or minion, at once: piercing, and deadly at 0 hit points.
class SelfDamage final : public Effect
{
public:
    SelfDamage();
    explicit SelfDamage(int selfDamageAmount);
    ~SelfDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    int GetSelfDamageAfterAttacking() const override { return _selfDamageAmount; }
    void Apply() override;
    using Effect::Apply;
    // Plays the self-damage sound once and deals the amount to the active unit.
    void Apply(Provider* provider);

private:
    int _selfDamageAmount = 0;
};

} // namespace game
