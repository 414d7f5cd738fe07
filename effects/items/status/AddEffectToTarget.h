#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Grafts a copy of its template effect onto the chosen tile for good. The template itself is
// never attached, so every target gets a copy of its own.
class AddEffectToTarget final : public Effect, public IRequiresTarget
{
public:
    AddEffectToTarget();
    explicit AddEffectToTarget(std::shared_ptr<Effect> effectToApply);
    ~AddEffectToTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;

    std::shared_ptr<Effect> EffectToApply;
};

} // namespace game
