#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Poisons a monster two levels deep, and regains a use for every potion the hero takes while the
// gun is in the belt.
class DartGun final : public Effect, public IRequiresTarget
{
public:
    DartGun();
    ~DartGun() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override { return "2"; }

    // The poison level landed, shown one higher.
    static constexpr int POISON_LEVEL = 1;
};

} // namespace game
