#include "effects/base/triggers/AfterAttacking.h"

#include "effects/base/providers/CurrentOpponent.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

AfterAttacking::AfterAttacking() = default;

AfterAttacking::AfterAttacking(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

AfterAttacking::~AfterAttacking() = default;

void AfterAttacking::OnHeroFinishedAttack()
{
    const std::shared_ptr<game::Tile> opponent = ValueProvider::CurrentOpponent().Value();
    Fire(opponent.get());
}

} // namespace game
