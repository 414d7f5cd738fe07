/*
 * Measures and rasterises the glyphs of one font face through SDL_ttf. A font keeps one face open
 * at 64 pixels for all its measures, divided by 64 to become fractions of the font size, and a
 * small set of faces opened on demand at the pixel sizes Rasterise is asked for. Advances are
 * remembered in the font once measured, while bitmaps go to the caller. A font without faces is
 * the placeholder, so code that needs a face tests for one first and otherwise gives fixed values
 * or a refusal.
 */
#include "engine/text/Font.h"

#include "engine/Log.h"
#include "engine/text/FontQuery.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <atomic>
#include <map>

namespace engine
{
namespace
{

// The size of the face that layout measures with.
constexpr int METRICS_SIZE = 64;
// Faces kept open for rasterising; the least recently used goes beyond this.
constexpr std::size_t MAX_RASTER_FACES = 6;

std::uint32_t NextFontId()
{
    // Hands out the value before the increment, so the first font gets 1; the atomic keeps ids
    // distinct when fonts are made on several threads.
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

// A placeholder's advance: narrow for spaces, half the size for anything else.
float PlaceholderAdvance(char32_t codePoint)
{
    return codePoint == U' ' ? 0.25f : 0.5f;
}

} // namespace

// Owns its TTF_Font pointers and closes them in its destructor, so it has to be destroyed before
// SDL_ttf is shut down.
struct Font::Faces
{
    std::string path;
    int faceIndex = 0;
    TTF_Font* metrics = nullptr;
    struct RasterFace
    {
        TTF_Font* face = nullptr;
        // The value of useCounter at the latest request; the smallest one marks the face to drop.
        std::uint64_t lastUse = 0;
    };
    std::map<int, RasterFace> raster;
    std::uint64_t useCounter = 0;

    ~Faces()
    {
        for (auto& [size, entry] : raster)
        {
            TTF_CloseFont(entry.face);
        }
        TTF_CloseFont(metrics);
    }

    // Returns the face for a pixel size, opening it when it is not among those kept. The pointer
    // stays owned here and may be closed by a later call for another size, so use it at once and
    // do not store it. A size that cannot be opened is not remembered and is tried again next
    // time.
    TTF_Font* At(int pixelSize)
    {
        ++useCounter;
        if (auto found = raster.find(pixelSize); found != raster.end())
        {
            found->second.lastUse = useCounter;
            return found->second.face;
        }
        // Room is made before opening. With six faces last used at 4, 9, 5, 7, 8 and 6, a new size
        // closes the one stamped 4.
        if (raster.size() >= MAX_RASTER_FACES)
        {
            auto oldest = std::min_element(raster.begin(), raster.end(),
                                           [](const auto& a, const auto& b)
                                           { return a.second.lastUse < b.second.lastUse; });
            TTF_CloseFont(oldest->second.face);
            raster.erase(oldest);
        }
        TTF_Font* face = TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
        if (face == nullptr)
        {
            return nullptr;
        }
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        raster.emplace(pixelSize, RasterFace{face, useCounter});
        return face;
    }
};

std::unique_ptr<Font> Font::Open(const FontFile& file)
{
    TTF_Font* face = TTF_OpenFontIndex(file.path.c_str(), METRICS_SIZE, file.faceIndex);
    if (face == nullptr)
    {
        Log::Error("Cannot open the font " + file.path + ": " + TTF_GetError());
        return nullptr;
    }
    // Unhinted outlines keep the measures proportional to the size.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    TTF_SetFontKerning(face, 1);
    auto faces = std::make_unique<Faces>();
    faces->path = file.path;
    faces->faceIndex = file.faceIndex;
    faces->metrics = face;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Font>(new Font(file.family, std::move(faces)));
}

std::unique_ptr<Font> Font::Placeholder()
{
    return std::unique_ptr<Font>(new Font("placeholder", nullptr));
}

// Turns the pixel measures at size 64 into fractions: an ascent of 60 becomes 0.9375, and a
// descent of -15, which SDL_ttf gives as negative below the baseline, becomes 0.234375. The
// placeholder skips this and keeps the defaults of FontLineMetrics.
Font::Font(std::string family, std::unique_ptr<Faces> faces)
    : _id(NextFontId()), _family(std::move(family)), _faces(std::move(faces))
{
    // Zero is a valid advance, so "not measured yet" has to be a negative value.
    _asciiAdvances.fill(-1.0f);
    if (_faces)
    {
        constexpr float SIZE = static_cast<float>(METRICS_SIZE);
        _lineMetrics.ascent = static_cast<float>(TTF_FontAscent(_faces->metrics)) / SIZE;
        _lineMetrics.descent = static_cast<float>(-TTF_FontDescent(_faces->metrics)) / SIZE;
        _lineMetrics.lineHeight = static_cast<float>(TTF_FontLineSkip(_faces->metrics)) / SIZE;
        if (_lineMetrics.lineHeight <= 0.0f)
        {
            _lineMetrics.lineHeight = _lineMetrics.ascent + _lineMetrics.descent;
        }
    }
}

// Defined here, where Faces is a complete type; the unique_ptr needs that to delete it.
Font::~Font() = default;

bool Font::HasGlyph(char32_t codePoint) const
{
    return _faces && TTF_GlyphIsProvided32(_faces->metrics, codePoint) != 0;
}

// Looks in the cache, then measures at size 64 and stores the result: 40 pixels give 0.625. A
// glyph SDL_ttf cannot measure is stored as 0 and not asked for again. The caches change inside
// this const method without a lock, so calls on one font must not overlap between threads.
float Font::Advance(char32_t codePoint) const
{
    if (!_faces)
    {
        return PlaceholderAdvance(codePoint);
    }
    // Stays null for code points of 128 and above, which sends the result to the map at the end.
    float* cached = nullptr;
    if (codePoint < _asciiAdvances.size())
    {
        cached = &_asciiAdvances[codePoint];
        if (*cached >= 0.0f)
        {
            return *cached;
        }
    }
    else if (auto found = _advances.find(codePoint); found != _advances.end())
    {
        return found->second;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    float measured = 0.0f;
    if (TTF_GlyphMetrics32(_faces->metrics, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
    {
        measured = static_cast<float>(advance) / static_cast<float>(METRICS_SIZE);
    }
    if (cached != nullptr)
    {
        *cached = measured;
    }
    else
    {
        _advances.emplace(codePoint, measured);
    }
    return measured;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    if (!_faces)
    {
        return 0.0f;
    }
    // Pixels at size 64, negative when the pair moves closer: -2 gives -0.03125.
    const int kerning = TTF_GetFontKerningSizeGlyphs32(_faces->metrics, left, right);
    return static_cast<float>(kerning) / static_cast<float>(METRICS_SIZE);
}

// Renders the glyph in white so that only alpha matters, finds the box around its ink and copies
// the alpha inside it. The bitmap is written only when there is ink; on false it keeps what it
// held before.
bool Font::Rasterise(char32_t codePoint, int pixelSize, GlyphBitmap& bitmap) const
{
    if (!_faces || pixelSize <= 0)
    {
        return false;
    }
    TTF_Font* face = _faces->At(pixelSize);
    if (face == nullptr)
    {
        return false;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
    {
        return false;
    }
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(face, codePoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
    {
        return false;
    }
    SDL_Surface* surface = rendered;
    // alphaAt reads four bytes a pixel with alpha in the top one, so any other format is converted
    // first. The original is freed whether or not the conversion works.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
    {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (surface == nullptr)
        {
            return false;
        }
    }
    SDL_LockSurface(surface);
    auto alphaAt = [surface](int x, int y)
    {
        // Rows lie pitch bytes apart, which can be more than the width times four.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint32_t pixel = 0;
        SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
        return static_cast<std::uint8_t>(pixel >> 24);
    };
    // The rendering is a line of one glyph; its ink is cut out so the atlas holds no margins.
    int inkLeft = surface->w, inkRight = -1, inkTop = surface->h, inkBottom = -1;
    for (int y = 0; y < surface->h; ++y)
    {
        for (int x = 0; x < surface->w; ++x)
        {
            if (alphaAt(x, y) != 0)
            {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    // The box starts inside out (left at the width, right at -1), so a rendering without a visible
    // pixel fails this test.
    const bool hasInk = inkRight >= inkLeft && inkBottom >= inkTop;
    if (hasInk)
    {
        // SDL_ttf puts the pen at the left edge, moved right by any overhang to the left, and
        // the baseline at the ascent; a glyph taller than the line makes the rendering taller,
        // and its top then sits at the top of the rendering.
        const int penX = std::max(0, -minX);
        // With an ascent of 50 and ink from row 12, top becomes 38. In the taller case inkTop
        // cancels out and top is simply maxY.
        const int baselineRow =
            surface->h > TTF_FontHeight(face) ? inkTop + maxY : TTF_FontAscent(face);
        bitmap.width = inkRight - inkLeft + 1;
        bitmap.height = inkBottom - inkTop + 1;
        // A minX of -3 puts the pen at column 3, and ink from column 0 then gives a left of -3.
        bitmap.left = inkLeft - penX;
        bitmap.top = baselineRow - inkTop;
        bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y)
        {
            for (int x = 0; x < bitmap.width; ++x)
            {
                bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] =
                    alphaAt(inkLeft + x, inkTop + y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return hasInk;
}

} // namespace engine
