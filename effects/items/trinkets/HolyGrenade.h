#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Holy damage to a monster and to every monster beside it, after healing the hero for each of
// the neighbours (the target itself earns nothing).
class HolyGrenade final : public Effect, public IRequiresTarget
{
public:
    HolyGrenade();
    ~HolyGrenade() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    std::string Description() const override;
    using Effect::Apply;
    bool Apply(game::Tile* target) override;

    int TARGET_DAMAGE = 4;
    int HEALING_PER_MONSTER = 2;
};

} // namespace game
