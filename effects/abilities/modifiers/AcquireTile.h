#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Puts the target into the belt for free, without a second acquisition event.
class AcquireTile final : public Effect, public IRequiresTarget
{
public:
    AcquireTile();
    ~AcquireTile() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(Tile* tile) override;
    void Apply() override {}
};

} // namespace game
