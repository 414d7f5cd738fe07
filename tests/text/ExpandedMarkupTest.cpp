#include "engine/text/RichTextParser.h"
#include "tests/text/TextTestSupport.h"
#include "text/Colorizer.h"
#include "text/KeywordUtil.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "text/StringResource.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Colorizer = StringResource::Colorizer;

// Every text the expander writes, in English and in each language whose files exist, must be
// markup the label reads completely: a tag it does not know would show on screen as written.
class ExpandedMarkupTest : public texttest::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Colorizer::SetTileNameResolver([](const std::string& id) -> std::optional<std::string>
                                       { return "Tile " + id; });
    }

    // The problems of every text of the catalogue as it stands, expanded.
    std::vector<std::string> Problems(const std::string& language)
    {
        std::vector<std::string> problems;
        for (const TextClass& textClass : StringResource::Classes())
        {
            for (const TextEntry& entry : textClass.texts)
            {
                const std::string expanded = Colorizer::Colorize(*entry.value, true);
                const auto parsed = engine::RichTextParser::Parse(expanded);
                const std::string where =
                    language + " " + std::string(textClass.name) + "." + std::string(entry.key);
                for (const auto& element : parsed.elements)
                {
                    if (element.kind == engine::TextElementKind::Character &&
                        element.codePoint == U'<')
                    {
                        problems.push_back(where + " shows a tag: " + expanded);
                        break;
                    }
                }
                // A shown bracket holds a card link's name; a word between brackets outside
                // any link is a link the markup never made.
                for (std::size_t i = 0; i < parsed.elements.size(); ++i)
                {
                    const auto& open = parsed.elements[i];
                    if (open.kind != engine::TextElementKind::Character || open.codePoint != U'[' ||
                        i + 1 >= parsed.elements.size())
                    {
                        continue;
                    }
                    const auto& next = parsed.elements[i + 1];
                    if (next.kind == engine::TextElementKind::Character && next.link < 0 &&
                        next.codePoint != U']')
                    {
                        problems.push_back(where + " shows a bracket outside a link: " + expanded);
                        break;
                    }
                }
                for (const auto& link : parsed.links)
                {
                    const bool isCard = link.id.starts_with("card:");
                    if (!isCard && KeywordUtil::GetKeywordInfo(link.id).title == "Error")
                    {
                        problems.push_back(where + " links to no keyword: " + link.id);
                    }
                }
            }
        }
        return problems;
    }
};

TEST_F(ExpandedMarkupTest, ExpandedTextsReadAsCompleteMarkup)
{
    texttest::LogCapture quiet;
    std::vector<std::string> problems = Problems("EN");
    const std::filesystem::path data(NINECELL_SOURCE_ASSETS);
    for (const auto* language : Languages::AllLanguages())
    {
        if (language == &Languages::English() ||
            !std::filesystem::is_directory(data / "strings" / language->Id))
        {
            continue;
        }
        texttest::RestoreCatalogue();
        Colorizer::SetTileNameResolver([](const std::string& id) -> std::optional<std::string>
                                       { return "Tile " + id; });
        Localizer::ApplyLocalization(*language, data.string());
        const auto found = Problems(language->Id);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const std::string& problem : problems)
    {
        ADD_FAILURE() << problem;
    }
}

TEST_F(ExpandedMarkupTest, IconsKeywordsAndCardLinksBecomeSpritesAndLinks)
{
    const auto parsed = engine::RichTextParser::Parse(
        Colorizer::Colorize("Pay {0} #coin to #arm this #card(Tombstone), then #poison", true));
    std::vector<int> sprites;
    std::u32string shown;
    for (const auto& element : parsed.elements)
    {
        if (element.kind == engine::TextElementKind::Sprite)
        {
            sprites.push_back(element.sprite);
        }
        else if (element.kind == engine::TextElementKind::Character)
        {
            shown += element.codePoint;
        }
    }
    EXPECT_EQ(sprites, (std::vector<int>{8, 1}));
    EXPECT_EQ(shown, U"Pay {0}  to arm this [Tile Tombstone], then  poison");
    ASSERT_EQ(parsed.links.size(), 3u);
    EXPECT_EQ(parsed.links[0].id, "arm");
    EXPECT_EQ(parsed.links[0].text, "arm");
    EXPECT_EQ(parsed.links[1].id, "card:Tombstone");
    EXPECT_EQ(parsed.links[1].text, "Tile Tombstone");
    EXPECT_EQ(parsed.links[2].id, "poison");
}

} // namespace
} // namespace game
