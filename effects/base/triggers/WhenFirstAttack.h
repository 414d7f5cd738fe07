#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child after the hero's first attack of each battle, aimed at the monster being
// fought. An attack by a minion in the hero's place neither fires nor uses up the first attack.
class WhenFirstAttack final : public TriggerEffect
{
public:
    WhenFirstAttack();
    explicit WhenFirstAttack(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenFirstAttack() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBattleBegin() override;
    void OnHeroFinishedAttack() override;

private:
    bool _isFirstAttack = true;
};

} // namespace game
