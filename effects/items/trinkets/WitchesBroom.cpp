#include "effects/items/trinkets/WitchesBroom.h"

#include "audio/Sounds.h"
#include "effects/base/EffectContext.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/TileUtil.h"

#include <memory>

namespace game
{

WitchesBroom::WitchesBroom() = default;

WitchesBroom::~WitchesBroom() = default;

bool WitchesBroom::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    ActionViews::Get().PlaySound(Sounds::CREATE_ABILITY_MAGICALLY);
    const std::shared_ptr<game::Tile> kept = KeepAlive(target);
    for (int copy = 0; copy < COPIES; ++copy)
    {
        // Each copy flashes, flies into the deck from the ability's view, and the board refills.
        TileUtil::DoSpawnCardWithFxSequence(kept);
    }
    return target->AsAbility() != nullptr;
}

} // namespace game
