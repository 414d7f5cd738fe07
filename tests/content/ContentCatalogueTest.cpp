#include "content/ContentCatalogue.h"

#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "tasks/CreateHeroTask.h"
#include "tests/support/RunFixture.h"
#include "text/KeywordUtil.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

// The run fixture puts the catalogue's own lookups back on the way out.
class ContentCatalogueTest : public testing::RunFixture
{
};

// A new hero's deck is dealt from the class's table: every copy, in the table's order. A plain
// tile stands in for every id, so the deal is seen whatever tiles the catalogue builds yet.
TEST_F(ContentCatalogueTest, EveryHeroStartsWithEachCopyOfItsStartingCardsInOrder)
{
    TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                  { return [] { return std::make_shared<Tile>(); }; });
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        SCOPED_TRACE(static_cast<int>(heroClass));
        std::vector<std::string> expected;
        for (const HeroFactory::StartingCards& cards : HeroFactory::StartingDeck(heroClass))
        {
            ASSERT_GT(cards.count, 0) << cards.id;
            expected.insert(expected.end(), static_cast<std::size_t>(cards.count), cards.id);
        }
        ASSERT_FALSE(expected.empty());
        Meta().HeroDeck.Empty();
        CreateHeroTask::Execute(Meta(), heroClass, nullptr);
        ASSERT_NE(Meta().Hero, nullptr);
        EXPECT_EQ(Meta().Hero->HeroClass, heroClass);
        std::vector<std::string> dealt;
        for (const auto& tile : Meta().HeroDeck.CardsReadOnly())
        {
            dealt.push_back(tile->Id);
        }
        EXPECT_EQ(dealt, expected);
    }
}

// The game's catalogue explains the tiles its texts link to: the tooltip of a card link shows the
// tile's own name and description.
TEST_F(ContentCatalogueTest, CardLinksInTextsExplainTheCataloguesTiles)
{
    ContentCatalogue::Install();
    for (const std::string id : {"Bribe", "Tranquilizer", "Tombstone"})
    {
        SCOPED_TRACE(id);
        const auto tile = TileFactory::TileById(id, nullptr);
        ASSERT_NE(tile, nullptr);
        const KeywordInfo info = KeywordUtil::GetKeywordInfo("card:" + id);
        EXPECT_EQ(info.title, tile->Tile::GetName());
        EXPECT_EQ(info.description, tile->GetDescription());
        EXPECT_FALSE(info.description.empty());
    }
    KeywordUtil::SetTileInfoResolver(nullptr);
}

} // namespace
} // namespace game
