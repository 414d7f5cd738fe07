#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Grows by a point after every exchange fought with it selected; the growth lasts one battle.
class Tentacle final : public Effect
{
public:
    Tentacle();
    ~Tentacle() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;
    void OnAfterAttackPhase() override;
    void OnBattleEnd() override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    int BASE_DAMAGE = 5;
    int DAMAGE_BONUS_AMOUNT = 1;

private:
    int _damageBonus = 0;
};

} // namespace game
