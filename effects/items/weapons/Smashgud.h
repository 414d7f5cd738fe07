#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Grows by a point each time an attack uses it up a little, for as long as the tile lasts.
class Smashgud final : public Effect
{
public:
    Smashgud();
    ~Smashgud() override;

    static constexpr int BASE_DAMAGE = 6;

    void Describe(engine::ObjectMapper& mapper);
    void OnExhausted() override;
    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;

private:
    int _damageBonus = 0;
};

} // namespace game
