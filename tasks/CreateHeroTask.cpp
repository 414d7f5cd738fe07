#include "tasks/CreateHeroTask.h"

#include "core/GlobalProvider.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"

#include <string>
#include <utility>

namespace game
{
void CreateHeroTask::Execute(GameState& state, HeroClass chosenHeroClass,
                             const std::shared_ptr<Deck<Tile>>& customHeroDeck)
{
    state.Hero = Catalogue::Get().CreateHero(chosenHeroClass);
    if (customHeroDeck != nullptr)
    {
        state.HeroDeck.Empty();
        state.HeroDeck.AddCards(customHeroDeck->CardsReadOnly());
        return;
    }
    TempBuildDeckForHero(state);
}

void CreateHeroTask::TempBuildDeckForHero(GameState& state)
{
    const HeroClass heroClass = state.Hero != nullptr ? state.Hero->HeroClass : HeroClass::warrior;
    for (const std::string& tileId : Catalogue::Get().StartingDeck(heroClass))
    {
        AddTileToHeroDeck(tileId, 1);
    }
}

void CreateHeroTask::AddTileToHeroDeck(const std::string& tileId, int quantity)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    for (int i = 0; i < quantity; ++i)
    {
        if (auto tile = Catalogue::Get().TileById(tileId, &GlobalProvider::Provider()))
        {
            meta->HeroDeck.AddCard(std::move(tile));
        }
    }
}

} // namespace game
