#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Changes the hero's maximum hit points for good. A rise heals by the same amount; a fall costs
// current hit points only when the hero was at or above the new maximum, and never leaves him
// below 1.
class IncreaseHeroMaxHp final : public Effect
{
public:
    IncreaseHeroMaxHp();
    explicit IncreaseHeroMaxHp(int amount);
    ~IncreaseHeroMaxHp() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<IProvidesValue<int>> Value;
};

} // namespace game
