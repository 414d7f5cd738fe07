#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// The hero's blow of 4, or 6 against a monster already hurt.
class GutPunch final : public Effect, public IRequiresTarget
{
public:
    GutPunch();
    ~GutPunch() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // False, with nothing done, for a target that is not a monster.
    bool Apply(game::Tile* target) override;
    // The battle monster's damage while a battle is on, else the base.
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    int GetDamage(const Monster& monster) const;

private:
    int _baseDamage = 4;
    int _bonusDamage = 2;
};

} // namespace game
