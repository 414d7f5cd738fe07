#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

class Unit;

// Deals physical damage at once to the unit its provider names (any unit: hero, minion or
// monster), with no attacker; block counts and a unit left at 0 hit points dies. The provider
// is not saved: it points at live units, so the tile's builder sets it again.
class ApplyDamageTo final : public Effect
{
public:
    ApplyDamageTo();
    ApplyDamageTo(std::shared_ptr<IProvidesValue<Unit*>> target, int damage);
    ~ApplyDamageTo() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<IProvidesValue<Unit*>> Target;
    std::shared_ptr<IProvidesValue<int>> Damage;
};

} // namespace game
