#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Poisons a monster and every other monster of its board row, one level each.
class PoisonPotion final : public Effect, public IRequiresTarget
{
public:
    PoisonPotion();
    ~PoisonPotion() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override { return "1"; }
};

} // namespace game
