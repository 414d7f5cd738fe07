#include "content/ContentCatalogue.h"

#include "content/CardPools.h"
#include "content/DungeonDeckBuilder.h"
#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "text/KeywordUtil.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

void ContentCatalogue::Install()
{
    Catalogue::Install(std::make_unique<ContentCatalogue>());
    // A card link in a text explains the tile the catalogue builds for its id.
    KeywordUtil::SetTileInfoResolver(
        [](const std::string& tileId) -> std::optional<KeywordInfo>
        {
            const auto tile = TileFactory::TileById(tileId, &GlobalProvider::Provider());
            if (tile == nullptr)
            {
                return std::nullopt;
            }
            return KeywordInfo{tile->Tile::GetName(), tile->GetDescription()};
        });
}

std::shared_ptr<Tile> ContentCatalogue::TileById(const std::string& id, Provider* provider)
{
    return TileFactory::TileById(id, provider);
}

std::shared_ptr<Monster> ContentCatalogue::MonsterById(const std::string& id, Provider* provider)
{
    return TileFactory::MonsterById(id, provider);
}

void ContentCatalogue::FinishMonster(Monster& monster)
{
    TileFactory::FinishMonster(monster);
}

const std::vector<std::shared_ptr<Tile>>& ContentCatalogue::AllTiles()
{
    return TileFactory::AllTiles();
}

std::shared_ptr<Trait> ContentCatalogue::PerkById(const std::string& id)
{
    return TileFactory::PerkById(id);
}

std::vector<std::shared_ptr<Trait>> ContentCatalogue::AllTraits()
{
    return TileFactory::AllTraits();
}

std::vector<std::shared_ptr<Tile>>
ContentCatalogue::RandomCardsForHero(HeroClass heroClass, int quantity, const TileTest& filter,
                                     int minRarity, engine::Random* generator)
{
    return CardPools::RandomCardsForHero(heroClass, quantity, filter, minRarity, generator);
}

std::shared_ptr<Tile> ContentCatalogue::RandomCardForHero(HeroClass heroClass)
{
    return CardPools::RandomCardForHero(heroClass);
}

bool ContentCatalogue::KnowsTile(const std::string& id)
{
    return TileFactory::KnowsTile(id);
}

bool ContentCatalogue::HasCardsForHero(HeroClass heroClass, const TileTest& filter, int minRarity)
{
    return CardPools::HasCardsForHero(heroClass, filter, minRarity);
}

int ContentCatalogue::RarityOf(const std::string& tileId)
{
    return CardPools::EntryForTileId(tileId).Rarity;
}

std::string ContentCatalogue::PoolTileUnlockedAt(HeroClass heroClass, int level)
{
    for (const CardPoolEntry& entry : CardPools::CardEntriesForHero(heroClass))
    {
        if (entry.UnlockLevel == level)
        {
            return entry.TileId;
        }
    }
    return {};
}

std::vector<CardPoolEntry> ContentCatalogue::PoolEntriesForHero(HeroClass heroClass)
{
    return CardPools::CardEntriesForHero(heroClass);
}

std::unique_ptr<Hero> ContentCatalogue::CreateHero(HeroClass heroClass)
{
    return HeroFactory::CreateHero(heroClass);
}

std::vector<std::string> ContentCatalogue::StartingDeck(HeroClass heroClass)
{
    std::vector<std::string> ids;
    for (const HeroFactory::StartingCards& cards : HeroFactory::StartingDeck(heroClass))
    {
        ids.insert(ids.end(), static_cast<std::size_t>(std::max(cards.count, 0)), cards.id);
    }
    return ids;
}

std::unique_ptr<SubDungeon> ContentCatalogue::SubDungeonById(const std::string& id)
{
    return Dungeons::SubDungeonById(id);
}

std::vector<std::unique_ptr<SubDungeon>> ContentCatalogue::GetAllSubDungeons()
{
    return Dungeons::GetAllSubDungeons();
}

Deck<Tile> ContentCatalogue::GenerateDeck(SubDungeon& dungeon, Deck<Tile>& heroDeck)
{
    return DungeonDeckBuilder::GenerateDeck(dungeon, heroDeck);
}

} // namespace game
