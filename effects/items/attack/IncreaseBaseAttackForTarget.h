#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Raises a minion's attack for good. While the minion's fighting copy is the active unit, the
// copy is the one raised, since the copy is what fights.
class IncreaseBaseAttackForTarget final : public Effect, public IRequiresTarget
{
public:
    IncreaseBaseAttackForTarget();
    explicit IncreaseBaseAttackForTarget(int amount);
    ~IncreaseBaseAttackForTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // Anything but a minion is an error: logged, nothing changes, and the answer is false.
    bool Apply(game::Tile* target) override;
    using Effect::Apply;

    static constexpr const char* NOT_A_MINION_MESSAGE = "This only works with minions";

    int Amount = 0;
};

} // namespace game
