#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while the dungeon deck holds a card. Aimed at a target, it applies its child to it while
// the condition holds and otherwise its alternative, which acts for no tile of its own.
class IfDeckNotEmpty final : public TriggerEffect, public IRequiresTarget
{
public:
    IfDeckNotEmpty();
    explicit IfDeckNotEmpty(std::shared_ptr<Effect> triggerEffect);
    ~IfDeckNotEmpty() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // Sets the alternative and answers this effect, which must be shared.
    std::shared_ptr<IfDeckNotEmpty> Else(std::shared_ptr<Effect> elseEffect);
    bool IsConditionMet() const override;
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;

    // A targeted effect, or none.
    std::shared_ptr<Effect> ElseEffect;
};

} // namespace game
