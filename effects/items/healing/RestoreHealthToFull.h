#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Fills hit points: the hero's, or, aimed at a minion, that minion's. Only the hero's fill
// counts as a use of the target (the answer true).
class RestoreHealthToFull final : public Effect, public IRequiresTarget
{
public:
    RestoreHealthToFull();
    explicit RestoreHealthToFull(bool isHealHero);
    ~RestoreHealthToFull() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // Fills the hero of the tile's locator; nothing without one.
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    bool _healHero = false;
};

} // namespace game
