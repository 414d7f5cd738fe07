#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Burns the other monsters of the chosen monster's row; the chosen one's own burn is its tile's
// companion.
class SurgingFlame final : public Effect, public IRequiresTarget
{
public:
    SurgingFlame();
    SurgingFlame(int primaryBurn, int secondaryBurn);
    ~SurgingFlame() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    // The level the chosen monster shows.
    std::string PrimaryAttributeString() const override;

    int PrimaryBurnAmount = 0;
    int SecondaryBurnAmount = 0;
};

} // namespace game
