#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Damage the hero deals back to an attacker while its tile is selected (or while it is a perk).
class Thorns final : public Effect
{
public:
    Thorns();
    explicit Thorns(int amount);
    explicit Thorns(std::shared_ptr<IProvidesValue<int>> value);
    ~Thorns() override;

    void Describe(engine::ObjectMapper& mapper);
    int GetThornsAmount() const override;

private:
    std::shared_ptr<IProvidesValue<int>> _value;
};

} // namespace game
