#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Weapon attack: the number a selected tile adds to the hero's blow. It shows its amount on
// the card. The amount may come from a provider, read afresh at every use.
class AddAttack : public Effect
{
public:
    AddAttack();
    explicit AddAttack(int amount);
    explicit AddAttack(std::shared_ptr<IProvidesValue<int>> value);
    ~AddAttack() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;
    // Both texts read DamageAmount, so a subclass that computes its own amount shows it.
    std::string PrimaryAttributeString() const override;
    std::string NumericRepresentation() const override;
    std::string Icon() const override;

    std::shared_ptr<IProvidesValue<int>> Value;
};

} // namespace game
