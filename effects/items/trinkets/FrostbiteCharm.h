#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Turns a frozen ordinary monster into a fresh skeleton in the same cell. The monster is not
// killed (no death, no reward) and loses every buff; a battle against it goes on against the
// skeleton from the skeleton's first attack.
class FrostbiteCharm final : public Effect, public IRequiresTarget
{
public:
    FrostbiteCharm();
    ~FrostbiteCharm() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    TileList ValidTargets() const override;
    using Effect::Apply;
    bool Apply(game::Tile* target) override;

    static constexpr const char* SKELETON_ID = "Skeleton";
};

} // namespace game
