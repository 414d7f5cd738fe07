#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

// Applies its effect when the hero flees a battle, and also whenever the effects of its tile are
// applied.
class WhenFleeing final : public Effect
{
public:
    WhenFleeing();
    explicit WhenFleeing(std::shared_ptr<Effect> onFleeEffect);
    ~WhenFleeing() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<Effect> OnFleeEffect;
};

} // namespace game
