#pragma once

#include "engine/render/Rect.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

class Font;
class Texture;

// Where a rasterised glyph sits in the atlas, and how it is placed against the pen: the offset
// from the pen on the baseline to its top-left corner and its size, in pixels of the size it
// was rasterised at (y up). A glyph that leaves no mark has no page.
struct GlyphCell
{
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;

    bool HasInk() const { return page >= 0; }
};

// The glyph cache: glyphs rasterised once per font, character and pixel size, packed in rows
// into pages that are engine textures (white, with the glyph's coverage as alpha), so a
// label's glyphs draw as textured quads and the glyphs of one page merge into one batch. Each
// page keeps a small white block for underlines and boxes. Pages grow in height as they fill;
// when every page is full the cache starts over. Either change moves Version() on, and whoever
// kept cells or texture coordinates must look them up again. The font library owns it.
class GlyphAtlas
{
public:
    static constexpr int PAGE_WIDTH = 1024;
    static constexpr int MAX_PAGE_HEIGHT = 1024;
    static constexpr int MAX_PAGES = 4;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The cell of a glyph, rasterised now if it is not cached yet.
    GlyphCell Find(const Font& font, char32_t codePoint, int pixelSize);

    std::uint32_t Version() const { return _version; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    // The page's texture, its pixels brought up to date first.
    const Texture* PageTexture(int page);
    UvRect Uv(const GlyphCell& cell) const;
    // A spot of solid white on a page (made when there is none): a plain quad drawn from it
    // batches with the page's glyphs.
    UvRect WhiteUv(int page);
    std::size_t CachedGlyphCount() const { return _cells.size(); }

private:
    struct Page
    {
        std::unique_ptr<Texture> texture;
        std::vector<std::uint8_t> pixels;
        int height = 0;
        // The shelf being filled: its top, its height and how far along it is.
        int shelfY = 0;
        int shelfHeight = 0;
        int shelfX = 0;
        bool isDirty = false;
    };

    // Where a width x height block goes, growing or adding a page as needed; false when every
    // page is full.
    bool Allocate(int width, int height, int& page, int& x, int& y);
    bool AllocateOn(Page& page, int width, int height, int& x, int& y);
    static void Clear(Page& page);
    void AddPage();
    void Grow(Page& page, int height);
    void Reset();

    std::vector<Page> _pages;
    // The page new glyphs go to.
    std::size_t _current = 0;
    std::unordered_map<std::uint64_t, GlyphCell> _cells;
    std::uint32_t _version = 1;
};

} // namespace engine
