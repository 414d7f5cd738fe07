#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Sets the dungeon hero's current hit points to a value (kept within 0 and the maximum), read
// at every use. It neither heals nor hurts: no modifiers, no sound, no death.
class SetHealth final : public Effect
{
public:
    SetHealth();
    explicit SetHealth(int value);
    explicit SetHealth(std::shared_ptr<IProvidesValue<int>> provider);
    ~SetHealth() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<IProvidesValue<int>> HealthValue;
};

} // namespace game
