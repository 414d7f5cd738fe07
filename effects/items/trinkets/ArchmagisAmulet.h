#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Takes an ability from the board into the belt the ordinary way, without paying for it.
class ArchmagisAmulet final : public Effect, public IRequiresTarget
{
public:
    ArchmagisAmulet();
    ~ArchmagisAmulet() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::Apply;
    using Effect::GetCantActivateReason;
    bool Apply(game::Tile* target) override;
};

} // namespace game
