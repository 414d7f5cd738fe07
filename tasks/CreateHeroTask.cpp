#include "tasks/CreateHeroTask.h"

#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"

#include <utility>
#include <vector>

namespace game
{
namespace
{

struct StartingCards
{
    const char* id;
    int count;
};

std::vector<StartingCards> StartingDeck(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::rogue:
        return {{"Stab", 2}, {"Knockout", 1}, {"Dagger", 2}, {"Hide", 1}, {"LeatherHelm", 2},
                {"MinorHealth", 1}, {"TreasureChest", 1}};
    case HeroClass::priest:
        return {{"HolyHammer", 2}, {"FlashHeal", 2}, {"UnsavoryRelic", 2}, {"Renounce", 2},
                {"TreasureChest", 1}, {"MinorHealth", 1}};
    case HeroClass::mage:
        return {{"Icebolt", 2}, {"Fireball", 2}, {"MageRobes", 2}, {"Scorch", 2},
                {"MinorHealth", 1}, {"TreasureChest", 1}};
    case HeroClass::necromancer:
        return {{"Scythe", 2}, {"LifeSip", 2}, {"HeartyBones", 2}, {"AcolyteRobes", 2},
                {"MinorHealth", 1}, {"TreasureChest", 1}};
    case HeroClass::hunter:
        return {{"HuntersRifle", 2}, {"TakeAim", 2}, {"SoothePet", 2}, {"QuickShot", 2},
                {"MinorHealth", 1}, {"TreasureChest", 1}};
    default:
        return {{"ChainMail", 2}, {"Slash", 2}, {"BucketHelm", 1}, {"ShortSword", 3},
                {"MinorHealth", 1}, {"TreasureChest", 1}};
    }
}

} // namespace

void CreateHeroTask::Execute(GameState& state, HeroClass chosenHeroClass,
                             const std::shared_ptr<Deck<Tile>>& customHeroDeck)
{
    state.Hero = HeroFactory::CreateHero(chosenHeroClass);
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
    for (const auto& cards : StartingDeck(heroClass))
    {
        AddTileToHeroDeck(cards.id, cards.count);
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
        if (auto tile = TileFactory::TileById(tileId, &GlobalProvider::Provider()))
        {
            meta->HeroDeck.AddCard(std::move(tile));
        }
    }
}

} // namespace game
