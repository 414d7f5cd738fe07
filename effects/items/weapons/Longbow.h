#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// A ranged shot of piercing damage; the tile's selector keeps it to the top row, and the item
// counts as piercing.
class Longbow final : public Effect, public IRequiresTarget
{
public:
    Longbow();
    ~Longbow() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;
    bool IgnoresArmor() const override { return true; }
    using Effect::Apply;
    // Anything but a monster is refused and left alone.
    bool Apply(game::Tile* target) override;

    int DAMAGE = 4;
};

} // namespace game
