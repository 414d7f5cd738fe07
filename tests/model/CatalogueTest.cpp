#include "model/Catalogue.h"

#include "content/ContentCatalogue.h"
#include "core/Deck.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/RunSaveRebinding.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

// No catalogue installed, and every error line the log receives meanwhile.
class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Catalogue::Install(nullptr);
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& line)
            {
                if (level == engine::LogLevel::Error)
                {
                    errors.push_back(line);
                }
            });
    }
    void TearDown() override
    {
        engine::Log::Received().Unsubscribe(_token);
        ContentCatalogue::Install();
    }

    std::vector<std::string> errors;

private:
    engine::EventToken _token{};
};

TEST_F(CatalogueTest, WithNothingInstalledEveryQuestionIsLoggedAndAnsweredEmpty)
{
    struct Question
    {
        const char* asked;
        std::function<bool(Catalogue&)> answersEmpty;
    };
    Monster monster;
    monster.Id = "Goblin";
    SubDungeon dungeon;
    dungeon.Id = "Crypt";
    Deck<Tile> heroDeck;
    heroDeck.AddCard(std::make_shared<Tile>());
    const std::vector<Question> questions = {
        {"the tile Sword", [](Catalogue& c) { return c.TileById("Sword", nullptr) == nullptr; }},
        {"the monster Goblin",
         [](Catalogue& c) { return c.MonsterById("Goblin", nullptr) == nullptr; }},
        {"the attacks of Goblin",
         [&](Catalogue& c)
         {
             c.FinishMonster(monster);
             return true;
         }},
        {"whether a builder knows Sword", [](Catalogue& c) { return !c.KnowsTile("Sword"); }},
        {"the list of tiles", [](Catalogue& c) { return c.AllTiles().empty(); }},
        {"the perk Tough", [](Catalogue& c) { return c.PerkById("Tough") == nullptr; }},
        {"the list of perks", [](Catalogue& c) { return c.AllTraits().empty(); }},
        {"a draw from the card pools", [](Catalogue& c)
         { return c.RandomCardsForHero(HeroClass::rogue, 3, {}, 0, nullptr).empty(); }},
        {"a draw from the card pools",
         [](Catalogue& c) { return c.RandomCardForHero(HeroClass::rogue) == nullptr; }},
        {"whether the card pools can offer a draw",
         [](Catalogue& c) { return !c.HasCardsForHero(HeroClass::rogue, {}, 0); }},
        {"the rarity of Sword", [](Catalogue& c) { return c.RarityOf("Sword") == 0; }},
        {"the card unlocked at level 3",
         [](Catalogue& c) { return c.PoolTileUnlockedAt(HeroClass::mage, 3).empty(); }},
        {"a hero", [](Catalogue& c) { return c.CreateHero(HeroClass::priest) == nullptr; }},
        {"a starting deck", [](Catalogue& c) { return c.StartingDeck(HeroClass::priest).empty(); }},
        {"the dungeon Crypt", [](Catalogue& c) { return c.SubDungeonById("Crypt") == nullptr; }},
        {"the list of dungeons", [](Catalogue& c) { return c.GetAllSubDungeons().empty(); }},
        {"the deck of Crypt",
         [&](Catalogue& c) { return c.GenerateDeck(dungeon, heroDeck).TotalCount() == 0; }},
    };
    for (const Question& question : questions)
    {
        SCOPED_TRACE(question.asked);
        errors.clear();
        EXPECT_TRUE(question.answersEmpty(Catalogue::Get()));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string(Catalogue::NOT_INSTALLED_MESSAGE) + question.asked);
    }
    EXPECT_EQ(heroDeck.TotalCount(), 1) << "the hero's deck is left as it was";
}

TEST_F(CatalogueTest, ASavedDungeonHeroFailsTheLoadWhenNoCatalogueMakesHeroes)
{
    GameState meta;
    DungeonState dungeon;
    dungeon.Hero = std::make_unique<Hero>();
    EXPECT_THROW(RunSaveRebinding::Rebind(&meta, &dungeon), engine::JsonMappingError);
}

} // namespace
} // namespace game
