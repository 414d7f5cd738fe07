#include "effects/base/providers/RandomTileForHeroProvider.h"

#include "core/GlobalProvider.h"
#include "model/Catalogue.h"
#include "model/GameState.h"
#include "model/Hero.h"

namespace game
{

std::shared_ptr<Tile> RandomTileForHeroProvider::Value() const
{
    const Hero* hero = GlobalProvider::Provider().GetHero();
    GameState* meta = GlobalProvider::Provider().Meta();
    engine::Random* rng = meta != nullptr ? &meta->Rng : nullptr;
    const HeroClass heroClass = hero != nullptr ? hero->HeroClass : HeroClass::warrior;
    const auto cards = Catalogue::Get().RandomCardsForHero(heroClass, 1, {}, 0, rng);
    return cards.empty() ? nullptr : cards.front();
}

} // namespace game
