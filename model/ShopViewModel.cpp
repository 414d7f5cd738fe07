#include "model/ShopViewModel.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Seeds.h"
#include "profile/HeroClass.h"

namespace game
{

std::unique_ptr<ShopViewModel> ShopViewModel::CreateTileShop(int seedOffset)
{
    auto shop = std::make_unique<ShopViewModel>();
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        engine::Log::Error("ShopViewModel: a shop needs a run to draw its stock from");
        return shop;
    }
    const HeroClass heroClass = meta->Hero != nullptr ? meta->Hero->HeroClass : HeroClass::warrior;
    // Seeds run up to the top of the int range, so the sum wraps in 32 bits instead of
    // overflowing.
    engine::Random generator(
        Seeds::Add({seedOffset, meta->Seed, meta->CurrentDungeonIndex, SEED_OFFSET}));
    shop->Items = Catalogue::Get().RandomCardsForHero(heroClass, STOCK_SIZE, {}, 0, &generator);
    return shop;
}

} // namespace game
