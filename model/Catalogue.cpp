#include "model/Catalogue.h"

#include "core/Deck.h"
#include "engine/Log.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"

#include <utility>

namespace game
{
namespace
{

void Complain(const std::string& question)
{
    engine::Log::Error(std::string(Catalogue::NOT_INSTALLED_MESSAGE) + question);
}

// Stands in until a catalogue is installed: a start-up that forgot the install shows in the
// log at the first question instead of as a crash far from it.
class NoCatalogue final : public Catalogue
{
public:
    std::shared_ptr<Tile> TileById(const std::string& id, Provider*) override
    {
        Complain("the tile " + id);
        return nullptr;
    }
    std::shared_ptr<Monster> MonsterById(const std::string& id, Provider*) override
    {
        Complain("the monster " + id);
        return nullptr;
    }
    void FinishMonster(Monster& monster) override { Complain("the attacks of " + monster.Id); }
    const std::vector<std::shared_ptr<Tile>>& AllTiles() override
    {
        static const std::vector<std::shared_ptr<Tile>> none;
        Complain("the list of tiles");
        return none;
    }
    std::shared_ptr<Trait> PerkById(const std::string& id) override
    {
        Complain("the perk " + id);
        return nullptr;
    }
    std::vector<std::shared_ptr<Trait>> AllTraits() override
    {
        Complain("the list of perks");
        return {};
    }
    std::vector<std::shared_ptr<Tile>> RandomCardsForHero(HeroClass, int, const TileTest&, int,
                                                          engine::Random*) override
    {
        Complain("a draw from the card pools");
        return {};
    }
    std::shared_ptr<Tile> RandomCardForHero(HeroClass) override
    {
        Complain("a draw from the card pools");
        return nullptr;
    }
    bool KnowsTile(const std::string& id) override
    {
        Complain("whether a builder knows " + id);
        return false;
    }
    bool HasCardsForHero(HeroClass, const TileTest&, int) override
    {
        Complain("whether the card pools can offer a draw");
        return false;
    }
    int RarityOf(const std::string& tileId) override
    {
        Complain("the rarity of " + tileId);
        return 0;
    }
    std::string PoolTileUnlockedAt(HeroClass, int level) override
    {
        Complain("the card unlocked at level " + std::to_string(level));
        return {};
    }
    std::vector<CardPoolEntry> PoolEntriesForHero(HeroClass) override
    {
        Complain("the rows of a card pool");
        return {};
    }
    std::unique_ptr<Hero> CreateHero(HeroClass) override
    {
        Complain("a hero");
        return nullptr;
    }
    std::vector<std::string> StartingDeck(HeroClass) override
    {
        Complain("a starting deck");
        return {};
    }
    std::unique_ptr<SubDungeon> SubDungeonById(const std::string& id) override
    {
        Complain("the dungeon " + id);
        return nullptr;
    }
    std::vector<std::unique_ptr<SubDungeon>> GetAllSubDungeons() override
    {
        Complain("the list of dungeons");
        return {};
    }
    Deck<Tile> GenerateDeck(SubDungeon& dungeon, Deck<Tile>&) override
    {
        Complain("the deck of " + dungeon.Id);
        return {};
    }
};

std::unique_ptr<Catalogue>& Installed()
{
    static std::unique_ptr<Catalogue> installed;
    return installed;
}

} // namespace

Catalogue& Catalogue::Get()
{
    static NoCatalogue none;
    std::unique_ptr<Catalogue>& installed = Installed();
    return installed != nullptr ? *installed : none;
}

void Catalogue::Install(std::unique_ptr<Catalogue> catalogue)
{
    Installed() = std::move(catalogue);
}

} // namespace game
