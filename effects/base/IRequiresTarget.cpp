#include "effects/base/IRequiresTarget.h"

#include "model/Effect.h"

namespace game
{

void ApplyWithTarget(Effect* effect, Tile* target)
{
    if (effect == nullptr)
    {
        return;
    }
    if (IRequiresTarget* targeted = effect->AsRequiresTarget())
    {
        targeted->Apply(target);
    }
    else
    {
        effect->Apply();
    }
}

} // namespace game
