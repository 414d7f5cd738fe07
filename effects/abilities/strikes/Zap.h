#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Electric direct damage that grows with every other Zap still waiting in the dungeon deck.
class Zap final : public Effect, public IRequiresTarget
{
public:
    Zap();
    ~Zap() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    // The base, plus one per card of the id in the dungeon deck.
    int GetTotalDamage() const;

    static constexpr int BASE_DAMAGE = 2;
    static constexpr const char* ZAP_ID = "Zap";
};

} // namespace game
