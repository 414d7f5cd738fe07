#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Kills a lone monster outright: one that is not a boss, can be targeted and has no other monster
// in its row (adjacent or not).
class Cull final : public Effect, public IRequiresTarget
{
public:
    Cull();
    ~Cull() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    // A new tile may have made a monster lonely, or taken its loneliness.
    void OnTileSpawned(game::Tile* tile) override;

    static constexpr int DAMAGE = 99;
};

} // namespace game
