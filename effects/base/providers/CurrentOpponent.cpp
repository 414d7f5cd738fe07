#include "effects/base/providers/CurrentOpponent.h"

#include "core/GlobalProvider.h"
#include "effects/base/EffectContext.h"
#include "model/Monster.h"

namespace game
{

ValueProvider::CurrentOpponent::CurrentOpponent() = default;

ValueProvider::CurrentOpponent::CurrentOpponent(game::Tile* context) : Context(context) {}

ValueProvider::CurrentOpponent::~CurrentOpponent() = default;

std::shared_ptr<Tile> ValueProvider::CurrentOpponent::Value() const
{
    const Provider* provider = Context != nullptr && Context->Provider != nullptr
                                   ? Context->Provider
                                   : &GlobalProvider::Provider();
    return KeepAlive(BattleMonsterOf(provider));
}

} // namespace game
