#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A flat bonus to the hero's blow while its tile is selected, shown with a plus sign.
class AddDamageToAttack final : public Effect
{
public:
    AddDamageToAttack();
    explicit AddDamageToAttack(int amount);
    ~AddDamageToAttack() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;

private:
    int _addDamageToAttack = 0;
};

} // namespace game
