#pragma once

#include "model/Effect.h"

namespace game
{

// Gives its own tile thorns for good when applied: each use grafts one more thorns effect.
class AddThorns final : public Effect
{
public:
    AddThorns();
    explicit AddThorns(int amount);
    ~AddThorns() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    int _amount = 0;
};

} // namespace game
