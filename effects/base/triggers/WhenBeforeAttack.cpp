#include "effects/base/triggers/WhenBeforeAttack.h"

#include "effects/base/providers/CurrentOpponent.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

WhenBeforeAttack::WhenBeforeAttack() = default;

WhenBeforeAttack::WhenBeforeAttack(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenBeforeAttack::~WhenBeforeAttack() = default;

void WhenBeforeAttack::OnHeroBeganAttack(Provider* /*provider*/)
{
    const std::shared_ptr<game::Tile> opponent = ValueProvider::CurrentOpponent().Value();
    Fire(opponent.get());
}

} // namespace game
