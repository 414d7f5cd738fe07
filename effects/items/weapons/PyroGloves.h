#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Grows by a point whenever any unit is set burning, from the board or the belt.
class PyroGloves final : public Effect
{
public:
    PyroGloves();
    ~PyroGloves() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;
    // The card shows what the glove adds now, like every other weapon.
    std::string PrimaryAttributeString() const override;

    int BASE_DAMAGE = 2;

private:
    int _damageAdded = 0;
};

} // namespace game
