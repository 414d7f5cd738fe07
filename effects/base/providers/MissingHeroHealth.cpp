#include "effects/base/providers/MissingHeroHealth.h"

#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "model/Hero.h"
#include "model/Tile.h"

namespace game
{

ValueProvider::MissingHeroHealth::MissingHeroHealth() = default;

ValueProvider::MissingHeroHealth::MissingHeroHealth(game::Tile* attachedTile)
    : AttachedTile(attachedTile)
{
}

ValueProvider::MissingHeroHealth::~MissingHeroHealth() = default;

int ValueProvider::MissingHeroHealth::Value() const
{
    const Provider* provider = AttachedTile != nullptr && AttachedTile->Provider != nullptr
                                   ? AttachedTile->Provider
                                   : &GlobalProvider::Provider();
    const game::Hero* hero = provider->GetHero();
    const Stat* hp = hero != nullptr ? hero->GetHp() : nullptr;
    return hp != nullptr ? hp->Max() - hp->Current() : 0;
}

} // namespace game
