#include "content/CardPools.h"

namespace game
{

std::vector<std::shared_ptr<Tile>> CardPools::RandomCardsForHero(HeroClass /*heroClass*/,
                                                                 int /*quantity*/,
                                                                 const TilePredicate& /*filter*/,
                                                                 int /*minRarity*/,
                                                                 engine::Random* /*generator*/)
{
    return {};
}

} // namespace game
