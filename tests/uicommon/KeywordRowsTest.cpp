#include "tests/text/TextTestSupport.h"
#include "text/Colorizer.h"
#include "text/strings/Keywords.h"
#include "ui/common/KeywordHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

using KeywordRowsTest = texttest::CatalogueTest;

TEST_F(KeywordRowsTest, OneRowPerDistinctKeywordInOrderOfFirstAppearance)
{
    const std::string expanded = StringResource::Colorizer::Colorize(
        "#poison the foe, #burn it, then #poisonverb it again", true);
    const std::vector<KeywordInfo> rows =
        KeywordHelper::RowsForLinks(texttest::LinkIdsOf(expanded));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, "POISON");
    EXPECT_EQ(rows[0].description, StringResource::Keywords::POISON_DESCRIPTION);
    EXPECT_EQ(rows[1].title, "BURN");
}

TEST_F(KeywordRowsTest, LinksAreDistinctByTitleNotById)
{
    // Two tiles of the same name are one row; two unknown links share the title "Error".
    KeywordUtil::SetTileInfoResolver(
        [](const std::string& id) -> std::optional<KeywordInfo> {
            return KeywordInfo{"Skeleton", "A " + id};
        });
    const std::vector<std::string> links{"card:Skeleton", "card:SkeletonArcher", "dance", "sing",
                                         "block"};
    const std::vector<KeywordInfo> rows = KeywordHelper::RowsForLinks(links);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (KeywordInfo{"Skeleton", "A Skeleton"}));
    EXPECT_EQ(rows[1].description, "Unable to find keyword: dance");
    EXPECT_EQ(rows[2].title, "BLOCK");
}

} // namespace
} // namespace game
