#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child at most a fixed number of times over its whole life (a perk's effect lives as
// long as the perk). Asked by the perk sticker, without a tile, whether it can still act, it
// answers no once spent during a dungeon; asked for a tile it never blocks.
class ApplyNTimes final : public TriggerEffect, public IRequiresTarget
{
public:
    ApplyNTimes();
    ApplyNTimes(int times, std::shared_ptr<Effect> effect);
    ~ApplyNTimes() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // As with no target.
    void Apply() override;
    // False, applying nothing, once spent or without a child.
    bool Apply(game::Tile* target) override;
    bool CanThisTileActivate(game::Tile* tile) const override;

private:
    int _times = 0;
    // Applications so far; it only grows.
    int _current = 0;
};

} // namespace game
