#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Doubles the corruption a monster shows (the level is zero-based, so level L becomes 2L + 1).
class DoubleCorruptionOnTarget final : public Effect, public IRequiresTarget
{
public:
    DoubleCorruptionOnTarget();
    ~DoubleCorruptionOnTarget() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;

private:
    static constexpr const char* CORRUPTED_ID = "Corrupted";
};

} // namespace game
