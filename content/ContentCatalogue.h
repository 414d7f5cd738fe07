#pragma once

#include "model/Catalogue.h"

namespace game
{

// The catalogue the logic asks through Catalogue::Get(), answered by the tile factory, the card
// pools, the hero factory, the dungeons and the deck builder, so that whatever lookups tests and
// tools put into those (their SetBuilderLookup calls) are what the logic sees.
class ContentCatalogue final : public Catalogue
{
public:
    // Installs a new one as the game's catalogue.
    static void Install();

    std::shared_ptr<Tile> TileById(const std::string& id, Provider* provider) override;
    std::shared_ptr<Monster> MonsterById(const std::string& id, Provider* provider) override;
    void FinishMonster(Monster& monster) override;
    const std::vector<std::shared_ptr<Tile>>& AllTiles() override;
    std::shared_ptr<Trait> PerkById(const std::string& id) override;
    std::vector<std::shared_ptr<Trait>> AllTraits() override;
    std::vector<std::shared_ptr<Tile>> RandomCardsForHero(HeroClass heroClass, int quantity,
                                                          const TileTest& filter, int minRarity,
                                                          engine::Random* generator) override;
    std::shared_ptr<Tile> RandomCardForHero(HeroClass heroClass) override;
    bool KnowsTile(const std::string& id) override;
    bool HasCardsForHero(HeroClass heroClass, const TileTest& filter, int minRarity) override;
    int RarityOf(const std::string& tileId) override;
    std::string PoolTileUnlockedAt(HeroClass heroClass, int level) override;
    std::vector<CardPoolEntry> PoolEntriesForHero(HeroClass heroClass) override;
    std::unique_ptr<Hero> CreateHero(HeroClass heroClass) override;
    std::vector<std::string> StartingDeck(HeroClass heroClass) override;
    std::unique_ptr<SubDungeon> SubDungeonById(const std::string& id) override;
    std::vector<std::unique_ptr<SubDungeon>> GetAllSubDungeons() override;
    Deck<Tile> GenerateDeck(SubDungeon& dungeon, Deck<Tile>& heroDeck) override;
};

} // namespace game
