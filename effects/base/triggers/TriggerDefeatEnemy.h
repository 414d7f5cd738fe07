#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a monster that dies before the dungeon is over: when it is not passive,
// only for a death during an attack in which its own tile was used up.
class TriggerDefeatEnemy final : public TriggerEffect
{
public:
    TriggerDefeatEnemy();
    explicit TriggerDefeatEnemy(std::shared_ptr<Effect> onTriggerEffect);
    TriggerDefeatEnemy(std::shared_ptr<Effect> onTriggerEffect, bool triggerPassively);
    ~TriggerDefeatEnemy() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnMonsterDeath(Monster* monster) override;

    bool TriggerPassively = false;
};

} // namespace game
