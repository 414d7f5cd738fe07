#pragma once

namespace game
{

class Effect;
class Tile;

// An effect that acts on a target tile. A caller that holds a target applies an effect through
// this when the effect takes one (Effect::AsRequiresTarget) and through its plain Apply
// otherwise; only the targeting of a tile reads the answer.
class IRequiresTarget
{
public:
    virtual ~IRequiresTarget() = default;

    virtual bool Apply(Tile* target) = 0;
};

// Applies the effect to the target when it takes one, else plainly. Nothing for no effect.
void ApplyWithTarget(Effect* effect, Tile* target);

} // namespace game
