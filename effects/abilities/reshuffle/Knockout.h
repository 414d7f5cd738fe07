#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Sends the chosen monster back into the dungeon deck; a battle with it ends by the cancel path
// that is open before the hero's first blow.
class Knockout final : public Effect, public IRequiresTarget
{
public:
    Knockout();
    ~Knockout() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string Description() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr float PUT_BACK_PAUSE = 0.1f;
};

} // namespace game
