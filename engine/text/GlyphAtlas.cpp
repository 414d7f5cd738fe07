#include "engine/text/GlyphAtlas.h"

#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <string>

namespace engine
{
namespace
{

constexpr int FIRST_PAGE_HEIGHT = 64;
// Clear pixels between glyphs, so that filtering never samples a neighbour.
constexpr int PADDING = 1;
// The white block at the top-left of every page.
constexpr int WHITE_SIZE = 4;

std::uint64_t KeyOf(const Font& font, char32_t codePoint, int pixelSize)
{
    return (static_cast<std::uint64_t>(font.Id()) << 32) |
           (static_cast<std::uint64_t>(pixelSize & 0x7FF) << 21) | (codePoint & 0x1FFFFF);
}

} // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphCell GlyphAtlas::Find(const Font& font, char32_t codePoint, int pixelSize)
{
    const std::uint64_t key = KeyOf(font, codePoint, pixelSize);
    if (auto found = _cells.find(key); found != _cells.end())
    {
        return found->second;
    }
    GlyphCell cell;
    GlyphBitmap bitmap;
    if (font.Rasterise(codePoint, pixelSize, bitmap))
    {
        int page = 0, x = 0, y = 0;
        if (!Allocate(bitmap.width + PADDING, bitmap.height + PADDING, page, x, y))
        {
            Reset();
            if (!Allocate(bitmap.width + PADDING, bitmap.height + PADDING, page, x, y))
            {
                // Bigger than a whole page: it cannot be drawn, and is not kept.
                return cell;
            }
        }
        Page& target = _pages[static_cast<std::size_t>(page)];
        for (int row = 0; row < bitmap.height; ++row)
        {
            std::uint8_t* out =
                target.pixels.data() + (static_cast<std::size_t>(y + row) * PAGE_WIDTH + x) * 4;
            const std::uint8_t* in =
                bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width;
            for (int column = 0; column < bitmap.width; ++column, out += 4)
            {
                out[0] = out[1] = out[2] = 255;
                out[3] = in[column];
            }
        }
        target.isDirty = true;
        cell = {page, x, y, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    }
    _cells.emplace(key, cell);
    return cell;
}

const Texture* GlyphAtlas::PageTexture(int page)
{
    if (page < 0 || page >= PageCount())
    {
        return nullptr;
    }
    Page& entry = _pages[static_cast<std::size_t>(page)];
    if (entry.isDirty)
    {
        entry.texture->Repaint(PAGE_WIDTH, entry.height);
        entry.isDirty = false;
    }
    return entry.texture.get();
}

UvRect GlyphAtlas::Uv(const GlyphCell& cell) const
{
    if (!cell.HasInk())
    {
        return {};
    }
    const auto height = static_cast<float>(_pages[static_cast<std::size_t>(cell.page)].height);
    constexpr auto WIDTH = static_cast<float>(PAGE_WIDTH);
    return {static_cast<float>(cell.x) / WIDTH, static_cast<float>(cell.y) / height,
            static_cast<float>(cell.x + cell.width) / WIDTH,
            static_cast<float>(cell.y + cell.height) / height};
}

UvRect GlyphAtlas::WhiteUv(int page)
{
    if (_pages.empty())
    {
        AddPage();
    }
    page = std::clamp(page, 0, PageCount() - 1);
    const auto height = static_cast<float>(_pages[static_cast<std::size_t>(page)].height);
    // The middle of the block, away from its filtered edges.
    constexpr float WIDTH = static_cast<float>(PAGE_WIDTH);
    return {1.5f / WIDTH, 1.5f / height, 2.5f / WIDTH, 2.5f / height};
}

bool GlyphAtlas::Allocate(int width, int height, int& page, int& x, int& y)
{
    if (width > PAGE_WIDTH || height > MAX_PAGE_HEIGHT - WHITE_SIZE - PADDING)
    {
        return false;
    }
    if (_pages.empty())
    {
        AddPage();
    }
    // Pages fill one after the other; the ones before the current one are full.
    while (!AllocateOn(_pages[_current], width, height, x, y))
    {
        if (_current + 1 >= MAX_PAGES)
        {
            return false;
        }
        ++_current;
        if (_current >= _pages.size())
        {
            AddPage();
        }
    }
    page = static_cast<int>(_current);
    return true;
}

bool GlyphAtlas::AllocateOn(Page& page, int width, int height, int& x, int& y)
{
    if (page.shelfX + width > PAGE_WIDTH)
    {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    // The shelf being filled is the lowest, so it can always be made taller.
    const int shelfHeight = std::max(page.shelfHeight, height);
    const int bottom = page.shelfY + shelfHeight;
    if (bottom > MAX_PAGE_HEIGHT)
    {
        return false;
    }
    if (bottom > page.height)
    {
        int newHeight = page.height;
        while (newHeight < bottom)
        {
            newHeight *= 2;
        }
        Grow(page, std::min(newHeight, MAX_PAGE_HEIGHT));
    }
    page.shelfHeight = shelfHeight;
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += width;
    return true;
}

void GlyphAtlas::Clear(Page& page)
{
    page.height = FIRST_PAGE_HEIGHT;
    page.pixels.assign(static_cast<std::size_t>(PAGE_WIDTH) * page.height * 4, 0);
    for (int y = 0; y < WHITE_SIZE; ++y)
    {
        std::fill_n(page.pixels.data() + static_cast<std::size_t>(y) * PAGE_WIDTH * 4,
                    WHITE_SIZE * 4, std::uint8_t{255});
    }
    page.shelfY = WHITE_SIZE + PADDING;
    page.shelfX = 0;
    page.shelfHeight = 0;
    page.isDirty = true;
}

void GlyphAtlas::AddPage()
{
    Page page;
    Clear(page);
    // The texture copies the page when a backend reads it and lets the copy go once the
    // backend has its own, so the glyphs are held twice at most while they upload.
    const std::size_t index = _pages.size();
    // Glyphs added since the texture was last brought up to date are in the rows it has, or
    // in rows it does not have yet and reads once the page is repainted.
    page.texture = Texture::Painted(
        PAGE_WIDTH, page.height,
        [this, index]
        {
            // A page cleared since (the cache started over) has fewer rows: the rest is clear.
            const Page& painted = _pages[index];
            std::vector<std::uint8_t> pixels(
                static_cast<std::size_t>(PAGE_WIDTH) * painted.texture->Height() * 4, 0);
            std::copy_n(painted.pixels.begin(), std::min(pixels.size(), painted.pixels.size()),
                        pixels.begin());
            return pixels;
        },
        "glyphs " + std::to_string(index));
    page.isDirty = false;
    _pages.push_back(std::move(page));
}

void GlyphAtlas::Grow(Page& page, int height)
{
    // Rows keep their place, so only the texture coordinates (fractions of the height) change.
    page.pixels.resize(static_cast<std::size_t>(PAGE_WIDTH) * height * 4, 0);
    page.height = height;
    page.isDirty = true;
    ++_version;
}

void GlyphAtlas::Reset()
{
    Log::Info("The glyph cache is full; it starts over");
    // The pages' textures stay, so batches already built this frame still point at them.
    for (Page& page : _pages)
    {
        Clear(page);
    }
    _current = 0;
    _cells.clear();
    ++_version;
}

} // namespace engine
