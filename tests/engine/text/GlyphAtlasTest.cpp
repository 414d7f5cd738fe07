/*
 * Checks the cache that draws glyphs into shared page textures, using a real font opened through
 * SDL_ttf. Find returns the cell of a character at a size, adding it on first use. A page that
 * runs out of room grows, and a cache that is full starts over; both move the version, after which
 * texture coordinates worked out earlier no longer hold. PageTexture brings a page's texture up to
 * date, so a texture fetched earlier keeps its old size until it is fetched again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontQuery.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

using engine::GlyphAtlas;
using engine::GlyphCell;

class GlyphAtlasTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // SDL_ttf has to be started before a font can be opened. The assertions end the set-up at
        // the first failure, so no missing file or font is used.
        ASSERT_EQ(TTF_Init(), 0);
        const auto file = engine::FontQuery::Match("DejaVu Sans");
        ASSERT_TRUE(file.has_value());
        font = engine::Font::Open(*file);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        // The font must be closed while SDL_ttf is still running, so it is released before
        // TTF_Quit.
        font.reset();
        TTF_Quit();
    }

    // Cells that only share an edge do not overlap: one spanning x 0 to 10 and another starting at
    // x = 10 are apart. Cells on different pages never overlap.
    static bool Overlap(const GlyphCell& a, const GlyphCell& b)
    {
        return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width &&
               a.y < b.y + b.height && b.y < a.y + a.height;
    }

    std::unique_ptr<engine::Font> font;
    GlyphAtlas atlas;
};

TEST_F(GlyphAtlasTest, RasterisesAGlyphOncePerSize)
{
    const GlyphCell first = atlas.Find(*font, U'A', 32);
    const GlyphCell again = atlas.Find(*font, U'A', 32);
    const GlyphCell larger = atlas.Find(*font, U'A', 64);
    // Three lookups leave two entries, because the character and the size together make the key.
    EXPECT_EQ(atlas.CachedGlyphCount(), 2u);
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.y, again.y);
    // Twice the size should give about twice the height; asking for more than one and a half times
    // leaves room for rounding to whole pixels.
    EXPECT_GT(larger.height, first.height * 3 / 2);
    // A capital stands on the baseline.
    EXPECT_NEAR(first.top - first.height, 0, 1);
}

TEST_F(GlyphAtlasTest, ABlankLeavesNoCell)
{
    EXPECT_FALSE(atlas.Find(*font, U' ', 32).HasInk());
    EXPECT_TRUE(atlas.Find(*font, U'g', 32).HasInk());
    // The descender reaches below the baseline.
    const GlyphCell g = atlas.Find(*font, U'g', 32);
    // The top is measured upwards from the baseline, so top minus height is the cell's lower edge,
    // negative when it lies below the baseline.
    EXPECT_LT(g.top - g.height, -3);
}

TEST_F(GlyphAtlasTest, PacksGlyphsWithoutOverlapAndCopiesTheirCoverage)
{
    std::vector<GlyphCell> cells;
    // The range has 94 characters, which at three sizes makes 282 lookups, so the check for more
    // than 250 cells leaves some slack.
    for (char32_t c = U'!'; c <= U'~'; ++c)
    {
        for (int size : {18, 40, 72})
        {
            const GlyphCell cell = atlas.Find(*font, c, size);
            if (cell.HasInk())
            {
                cells.push_back(cell);
            }
        }
    }
    ASSERT_GT(cells.size(), 250u);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        // The page is fetched after all the lookups, so its texture has the final size and holds
        // every glyph.
        const engine::Texture* page = atlas.PageTexture(cells[i].page);
        ASSERT_NE(page, nullptr);
        EXPECT_LE(cells[i].x + cells[i].width, page->Width());
        EXPECT_LE(cells[i].y + cells[i].height, page->Height());
        // Clear of the white block in the corner.
        EXPECT_TRUE(cells[i].y > 4 || cells[i].x > 4);
        for (std::size_t j = i + 1; j < cells.size(); ++j)
        {
            ASSERT_FALSE(Overlap(cells[i], cells[j])) << i << " and " << j;
        }
        // The strongest alpha in the cell shows that the glyph's coverage was really copied to the
        // place the cell names.
        float ink = 0.0f;
        for (int y = cells[i].y; y < cells[i].y + cells[i].height; ++y)
        {
            for (int x = cells[i].x; x < cells[i].x + cells[i].width; ++x)
            {
                ink = std::max(ink, page->PixelAt(x, y).a);
            }
        }
        EXPECT_GT(ink, 0.5f) << "cell " << i << " is empty";
    }
    const engine::Texture* first = atlas.PageTexture(0);
    EXPECT_EQ(first->PixelAt(1, 1), engine::Color::White());
}

TEST_F(GlyphAtlasTest, GrowingAPageMovesTheVersionAndKeepsCellsInPlace)
{
    const GlyphCell early = atlas.Find(*font, U'A', 24);
    const std::uint32_t version = atlas.Version();
    const int height = atlas.PageTexture(0)->Height();
    // Twenty-six letters at size 90 need more rows than the page has so far, which forces it to
    // grow.
    for (char32_t c = U'a'; c <= U'z'; ++c)
    {
        atlas.Find(*font, c, 90);
    }
    ASSERT_GT(atlas.PageTexture(0)->Height(), height);
    EXPECT_NE(atlas.Version(), version);
    const GlyphCell again = atlas.Find(*font, U'A', 24);
    EXPECT_EQ(again.x, early.x);
    EXPECT_EQ(again.y, early.y);
    // The cell stays at the same pixel, but its coordinates are fractions of the page height. A
    // cell at row 64 has its top at 0.25 on a page of 256 rows and at 0.125 on one of 512, which
    // is why growing moves the version.
    const engine::UvRect uv = atlas.Uv(again);
    EXPECT_FLOAT_EQ(uv.top * static_cast<float>(atlas.PageTexture(0)->Height()),
                    static_cast<float>(again.y));
}

TEST_F(GlyphAtlasTest, APageTextureReadsWholeRowsWhateverThePageDidSinceItWasLastFetched)
{
    // The renderer reads a page's texture after the frame is built, when more glyphs may have
    // grown the page or emptied it; the texture still reads as its own size, without a fault.
    enginetest::LogCapture log;
    atlas.Find(*font, U'A', 24);
    const engine::Texture* page = atlas.PageTexture(0);
    const int height = page->Height();
    const std::size_t rowBytes = GlyphAtlas::PAGE_WIDTH * 4;
    EXPECT_EQ(page->Pixels().size(), rowBytes * height);
    // Dropping the held pixels makes the next read paint them again from a page that has grown in
    // the meantime. The texture must still return the number of rows it had when last fetched.
    page->ReleasePixels();
    for (char32_t c = U'a'; c <= U'z'; ++c)
    {
        atlas.Find(*font, c, 90);
    }
    EXPECT_EQ(page->Pixels().size(), rowBytes * height) << "grown, not fetched again yet";
    page->ReleasePixels();
    const std::uint32_t version = page->Version();
    // Fetching the page updates the same texture object, so a pointer kept from before stays good
    // and now shows the new height and version.
    ASSERT_EQ(atlas.PageTexture(0), page);
    EXPECT_GT(page->Height(), height);
    EXPECT_NE(page->Version(), version);
    EXPECT_EQ(page->Pixels().size(), rowBytes * page->Height());
    const GlyphCell z = atlas.Find(*font, U'z', 90);
    float ink = 0;
    for (int y = z.y; y < z.y + z.height; ++y)
    {
        for (int x = z.x; x < z.x + z.width; ++x)
        {
            ink = std::max(ink, page->PixelAt(x, y).a);
        }
    }
    EXPECT_GT(ink, 0.5f) << "the glyph added after the page was first read is drawn";

    page->ReleasePixels();
    // Large glyphs are added until the cache empties itself, seen by its count falling to two or
    // fewer. The upper bound ends the loop if that never happens, and the assertion after it then
    // fails.
    for (char32_t c = U'!'; c < 0x500 && atlas.CachedGlyphCount() > 2; ++c)
    {
        if (font->HasGlyph(c))
        {
            atlas.Find(*font, c, 192);
        }
    }
    ASSERT_LE(atlas.CachedGlyphCount(), 2u) << "the cache started over";
    EXPECT_EQ(page->Pixels().size(), rowBytes * page->Height()) << "emptied by a new start";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GlyphAtlasTest, AFullCacheStartsOver)
{
    const std::uint32_t version = atlas.Version();
    std::size_t cached = 0;
    bool startedOver = false;
    // Large glyphs fill the pages quickly: about forty to a page.
    for (char32_t c = U'!'; c < 0x500 && !startedOver; ++c)
    {
        if (!font->HasGlyph(c))
        {
            continue;
        }
        atlas.Find(*font, c, 192);
        // Adding a glyph can only raise the count or leave it as it is, so a lower count means the
        // cache was cleared.
        startedOver = atlas.CachedGlyphCount() < cached;
        cached = atlas.CachedGlyphCount();
        ASSERT_LE(atlas.PageCount(), GlyphAtlas::MAX_PAGES);
    }
    EXPECT_TRUE(startedOver);
    EXPECT_NE(atlas.Version(), version);
    EXPECT_TRUE(atlas.Find(*font, U'A', 192).HasInk());
}

} // namespace
