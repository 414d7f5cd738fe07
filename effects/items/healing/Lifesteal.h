#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// After each attack of the hero, heals the hero at once by the amount, with this tile as the
// source and the lifesteal sound. It hears the end of the attack as a perk, as a selected belt
// tile or as a dungeon-wide effect. The amount is read at every use.
class Lifesteal final : public Effect
{
public:
    Lifesteal();
    explicit Lifesteal(int amount);
    explicit Lifesteal(std::shared_ptr<IProvidesValue<int>> amount);
    ~Lifesteal() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnHeroFinishedAttack() override;
    int GetAmount() const;

private:
    std::shared_ptr<IProvidesValue<int>> _amountProvider;
};

} // namespace game
