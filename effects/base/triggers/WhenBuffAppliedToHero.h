#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>
#include <string>

namespace game
{

// Applies its child when the hero receives a buff of its id, or any buff when its id is empty.
class WhenBuffAppliedToHero final : public TriggerEffect
{
public:
    WhenBuffAppliedToHero();
    explicit WhenBuffAppliedToHero(std::shared_ptr<Effect> onTriggerEffect);
    WhenBuffAppliedToHero(std::string buffId, std::shared_ptr<Effect> onTriggerEffect);
    ~WhenBuffAppliedToHero() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBuffAppliedToHero(Hero* hero, Buff* buff) override;

private:
    std::string _buffId;
};

} // namespace game
