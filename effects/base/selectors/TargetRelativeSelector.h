#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// A target selector that lists the surroundings of the last target handed to it. The target is
// not saved: the effect that uses the selector sets it right before each use, and it stays until
// the next one.
class TargetRelativeSelector : public Effect, public IRequiresTarget
{
public:
    ~TargetRelativeSelector() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override = 0;

protected:
    TargetRelativeSelector();

    // None before the first target, or once the target is gone.
    std::shared_ptr<game::Tile> Target() const { return _target.lock(); }

private:
    std::weak_ptr<game::Tile> _target;
};

} // namespace game
