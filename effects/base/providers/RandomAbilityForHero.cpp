#include "effects/base/providers/RandomAbilityForHero.h"

#include "core/GlobalProvider.h"
#include "effects/base/filters/AbilityOnly.h"
#include "model/Catalogue.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"

namespace game
{

std::string RandomAbilityForHero::Value() const
{
    const Hero* hero = GlobalProvider::Provider().GetHero();
    GameState* meta = GlobalProvider::Provider().Meta();
    engine::Random* rng = meta != nullptr ? &meta->Rng : nullptr;
    const HeroClass heroClass = hero != nullptr ? hero->HeroClass : HeroClass::warrior;
    const auto cards = Catalogue::Get().RandomCardsForHero(
        heroClass, 1, TileFilter::AsPredicate(std::make_shared<AbilityOnly>()), 0, rng);
    // A draw that comes back empty answers no id, and callers skip it.
    return cards.empty() || cards.front() == nullptr ? std::string() : cards.front()->Id;
}

} // namespace game
